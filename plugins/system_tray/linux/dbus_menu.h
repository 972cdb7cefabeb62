#pragma once

#include "dbus_types.h"
#include "tray_backend.h"

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QObject>

// The status item's menu as a com.canonical.dbusmenu object, which the desktop draws itself.
// Item 0 is the root; the entries are items 1..n in order. (QtDBus gives the calling message's
// context to the exported object, not to its adaptor.)
class DBusMenu : public QObject, public QDBusContext {
    Q_OBJECT
public:
    explicit DBusMenu(QObject* parent = nullptr);

    void setEntries(const QList<TrayMenuEntry>& entries);
    const QList<TrayMenuEntry>& entries() const { return entries_; }
    uint revision() const { return revision_; }

    // Nothing when `id` is neither the root nor an entry.
    std::optional<QVariantMap> properties(int id, const QStringList& names) const;
    bool exists(int id) const { return id >= 0 && id <= entries_.size(); }
    DBusMenuLayoutItem layout(int parentId, int depth, const QStringList& names) const;
    // A "clicked" event on an enabled entry reports the entry's app id.
    void event(int id, const QString& eventId);

signals:
    void clicked(int appId);
    // Entries added, removed or turned into separators: the host reads the layout again.
    void layoutUpdated(uint revision, int parentId);
    // The same entries with other labels or states: the host updates them in place.
    void itemsPropertiesUpdated(const DBusMenuItemList& updated, const DBusMenuItemKeysList& removed);

private:
    QList<TrayMenuEntry> entries_;
    uint revision_ = 1;
};

// The D-Bus face of DBusMenu. Calls naming items that do not exist are answered with an error;
// the group calls answer with the ids they did not find, and with an error only when they found
// none.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    explicit DBusMenuAdaptor(DBusMenu* menu);

    uint version() const { return 3; }
    QString textDirection() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public slots:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   DBusMenuLayoutItem& layout);
    DBusMenuItemList GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const DBusMenuEventList& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

signals:
    void ItemsPropertiesUpdated(const DBusMenuItemList& updatedProps,
                                const DBusMenuItemKeysList& removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    void unknownItem(int id);
    void failIfNoneExist(qsizetype asked, const QList<int>& idErrors);

    DBusMenu* menu_;
};
