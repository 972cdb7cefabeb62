#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusServiceWatcher;

// Follows the session bus's StatusNotifierWatcher and whether a host (the part of a panel that
// draws items) is registered with it: a watcher alone shows nothing.
class StatusNotifierHostWatch : public QObject {
    Q_OBJECT
public:
    static inline const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    static inline const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

    // How the first answer comes: blocking the thread briefly, so that it is right from the start
    // (the watcher then must not live on this thread), or later with a hostAvailableChanged.
    enum class FirstAnswer { Now, Later };

    StatusNotifierHostWatch(QDBusConnection bus, FirstAnswer first, QObject* parent = nullptr);

    bool hostAvailable() const { return hostAvailable_; }

signals:
    // A watcher took the name (first, or after a restart): items register with it again.
    void watcherAppeared();
    void hostAvailableChanged(bool available);

private slots:
    void hostsChanged();

private:
    void watcherOwnerChanged(const QString& newOwner);
    void setHostAvailable(bool available);

    QDBusConnection bus_;
    QDBusServiceWatcher* services_;
    bool hostAvailable_ = false;
    // Answers to earlier questions that arrive late are dropped.
    quint64 question_ = 0;
};
