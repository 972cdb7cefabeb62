#pragma once

#include <QObject>

#include <memory>

// A store: holds one immutable state value and tells its watchers when the value is replaced.
class Notifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void stateChanged();

protected:
    // Replaces `slot` and notifies, unless the new value is identical to the old one:
    // records and lists count as identical only when they are the same object.
    template <class T>
    void replaceState(std::shared_ptr<const T>& slot, std::shared_ptr<const T> next) {
        if (slot == next)
            return;
        slot = std::move(next);
        emit stateChanged();
    }
    void replaceState(bool& slot, bool next) {
        if (slot == next)
            return;
        slot = next;
        emit stateChanged();
    }
};
