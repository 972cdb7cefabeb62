#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Actions an item offers to assistive technology under names of its own, beside the standard
// ones (such as "Press") that Qt Quick's Accessible offers:
//     AccessibleActions.names: ["Move up", "Move down"]
//     AccessibleActions.onTriggered: name => ...
class AccessibleActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(AccessibleActions)
    QML_UNCREATABLE("AccessibleActions is an attached property")
    Q_PROPERTY(QStringList names READ names WRITE setNames NOTIFY namesChanged)
public:
    using QObject::QObject;

    static AccessibleActions* qmlAttachedProperties(QObject* object) { return new AccessibleActions(object); }
    // The actions `item` declares, or null when it declares none.
    static AccessibleActions* of(QObject* item);

    QStringList names() const { return names_; }
    void setNames(const QStringList& names);

signals:
    void namesChanged();
    // An assistive technology asked for the action `name`.
    void triggered(const QString& name);

private:
    QStringList names_;
};
