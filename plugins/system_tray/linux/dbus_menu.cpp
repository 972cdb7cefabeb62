/*
 * Keeps the menu as a flat list and answers the desktop's D-Bus calls from it. DBusMenu holds the
 * entries and a revision number; DBusMenuAdaptor holds only a pointer to it, checks the ids and
 * passes the calls on. setEntries replaces the whole list, and its signal leaves through the
 * adaptor as LayoutUpdated, so that the desktop can fetch the new layout. A click comes back
 * through Event or EventGroup to DBusMenu::event, which emits the entry's app id.
 */
#include "dbus_menu.h"

#include <QDBusError>

using namespace Qt::StringLiterals;

DBusMenu::DBusMenu(QObject* parent)
    : QObject(parent) {
    // QtDBus finds adaptors among the children of the exported object, which also owns and deletes
    // this one.
    new DBusMenuAdaptor(this);
}

void DBusMenu::setEntries(const QList<TrayMenuEntry>& entries) {
    entries_ = entries;
    // Raised before the signal, so a GetLayout made in response returns the same revision as the
    // signal. Parent 0 marks the whole menu as changed.
    ++revision_;
    emit layoutUpdated(revision_, 0);
}

std::optional<QVariantMap> DBusMenu::properties(int id, const QStringList& names) const {
    if (!exists(id))
        return std::nullopt;
    QVariantMap all;
    if (id == 0) {
        all.insert(u"children-display"_s, u"submenu"_s);
    } else {
        const TrayMenuEntry& entry = entries_.at(id - 1);
        if (entry.separator) {
            all.insert(u"type"_s, u"separator"_s);
        } else {
            all.insert(u"label"_s, entry.label);
            // Defaults (enabled, visible) are left out, as the protocol asks.
            if (!entry.enabled)
                all.insert(u"enabled"_s, false);
        }
    }
    if (names.isEmpty())
        return all;
    QVariantMap chosen;
    for (const QString& name : names)
        if (all.contains(name))
            chosen.insert(name, all.value(name));
    return chosen;
}

DBusMenuLayoutItem DBusMenu::layout(int parentId, int depth, const QStringList& names) const {
    DBusMenuLayoutItem item;
    item.id = parentId;
    item.properties = properties(parentId, names).value_or(QVariantMap());
    // Entries have no children; only the root lists them, and only when asked deep enough.
    if (parentId == 0 && depth != 0)
        for (int id = 1; id <= entries_.size(); ++id)
            item.children.append(layout(id, depth - 1, names));
    return item;
}

void DBusMenu::event(int id, const QString& eventId) {
    if (id <= 0 || id > entries_.size() || eventId != "clicked"_L1)
        return;
    const TrayMenuEntry& entry = entries_.at(id - 1);
    if (!entry.separator && entry.enabled)
        emit clicked(entry.id);
}

DBusMenuAdaptor::DBusMenuAdaptor(DBusMenu* menu)
    : QDBusAbstractAdaptor(menu)
    , menu_(menu) {
    setAutoRelaySignals(false);
    // Automatic relaying needs signals of the same name; these differ in their first letter, so
    // they are joined by hand.
    connect(menu, &DBusMenu::layoutUpdated, this, &DBusMenuAdaptor::LayoutUpdated);
}

void DBusMenuAdaptor::unknownItem(int id) {
    // The error takes the place of the normal reply, so what the calling slot returns afterwards
    // is not sent.
    menu_->sendErrorReply(QDBusError::InvalidArgs, u"No menu item with id %1"_s.arg(id));
}

// QtDBus sends the return value first and then the reference parameter: the revision, then the
// layout.
uint DBusMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                DBusMenuLayoutItem& layout) {
    if (!menu_->exists(parentId)) {
        unknownItem(parentId);
        return 0;
    }
    layout = menu_->layout(parentId, recursionDepth, propertyNames);
    return menu_->revision();
}

DBusMenuItemList DBusMenuAdaptor::GetGroupProperties(const QList<int>& ids,
                                                     const QStringList& propertyNames) {
    // Items that do not exist are left out of the answer.
    DBusMenuItemList items;
    for (int id : ids)
        if (const auto properties = menu_->properties(id, propertyNames))
            items.append(DBusMenuItem{id, *properties});
    return items;
}

QDBusVariant DBusMenuAdaptor::GetProperty(int id, const QString& name) {
    const auto properties = menu_->properties(id, {name});
    if (!properties) {
        unknownItem(id);
        return {};
    }
    if (!properties->contains(name)) {
        menu_->sendErrorReply(QDBusError::InvalidArgs,
                              u"Menu item %1 has no property %2"_s.arg(id).arg(name));
        return {};
    }
    return QDBusVariant(properties->value(name));
}

void DBusMenuAdaptor::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    if (!menu_->exists(id)) {
        unknownItem(id);
        return;
    }
    menu_->event(id, eventId);
}

QList<int> DBusMenuAdaptor::EventGroup(const DBusMenuEventList& events) {
    QList<int> idErrors;
    for (const DBusMenuEvent& event : events) {
        if (menu_->exists(event.id))
            menu_->event(event.id, event.eventId);
        else
            idErrors.append(event.id);
    }
    // With three entries, events for ids 2 and 9 deliver the first and return [9]; events for 8
    // and 9 alone give an error. An empty list is no error.
    if (!events.isEmpty() && idErrors.size() == events.size())
        menu_->sendErrorReply(QDBusError::InvalidArgs, u"None of the menu items exist"_s);
    return idErrors;
}

bool DBusMenuAdaptor::AboutToShow(int id) {
    if (!menu_->exists(id))
        unknownItem(id);
    // The layout is always current: nothing to update before showing.
    return false;
}

QList<int> DBusMenuAdaptor::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    for (int id : ids)
        if (!menu_->exists(id))
            idErrors.append(id);
    return {};
}
