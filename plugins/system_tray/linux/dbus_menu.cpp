/*
 * Turns a list of tray entries into menu items numbered by position and serves them over D-Bus.
 * New entries enter through setEntries, which works out whether hosts must read the layout again
 * or can patch items in place, and the adaptor relays that signal to the bus. Requests come the
 * other way: the adaptor checks the id, then asks DBusMenu, whose properties() alone turns an
 * entry into wire properties.
 */
#include "dbus_menu.h"

#include <QDBusError>

#include <algorithm>

using namespace Qt::StringLiterals;

DBusMenu::DBusMenu(QObject* parent)
    : QObject(parent) {
    new DBusMenuAdaptor(this);
}

void DBusMenu::setEntries(const QList<TrayMenuEntry>& entries) {
    // Ids are positions, so the layout is just the number of entries and the places of the
    // separators. Labels, states and app ids may differ; a new app id alone emits nothing, as
    // event() looks it up at click time.
    const bool sameLayout = entries.size() == entries_.size() &&
                            std::equal(entries.begin(), entries.end(), entries_.begin(),
                                       [](const TrayMenuEntry& a, const TrayMenuEntry& b) {
                                           return a.separator == b.separator;
                                       });
    if (!sameLayout) {
        entries_ = entries;
        ++revision_;
        emit layoutUpdated(revision_, 0);
        return;
    }
    QList<QVariantMap> before;
    // Taken before entries_ is replaced, or there would be nothing to compare with. Ids 1 to n
    // always exist, so the optional holds a value.
    for (int id = 1; id <= entries_.size(); ++id)
        before.append(*properties(id, {}));
    entries_ = entries;
    DBusMenuItemList updated;
    DBusMenuItemKeysList removed;
    for (int id = 1; id <= entries_.size(); ++id) {
        const QVariantMap& old = before.at(id - 1);
        const QVariantMap now = *properties(id, {});
        QVariantMap changed;
        // A key the old map lacks reads as an invalid QVariant, which differs from the new value,
        // so added properties count as changed.
        for (auto it = now.begin(); it != now.end(); ++it)
            if (old.value(it.key()) != it.value())
                changed.insert(it.key(), it.value());
        // A property back at its default shows up as a missing key. When item 2 goes from a
        // disabled "Play" to an enabled "Pause", changed holds the label and gone holds "enabled".
        QStringList gone;
        for (auto it = old.begin(); it != old.end(); ++it)
            if (!now.contains(it.key()))
                gone.append(it.key());
        if (!changed.isEmpty())
            updated.append(DBusMenuItem{id, changed});
        if (!gone.isEmpty())
            removed.append(DBusMenuItemKeys{id, gone});
    }
    if (!updated.isEmpty() || !removed.isEmpty())
        emit itemsPropertiesUpdated(updated, removed);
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
    // Names the item lacks are skipped, so the result can be an empty map, which callers must tell
    // apart from the nullopt of an unknown id.
    QVariantMap chosen;
    for (const QString& name : names)
        if (all.contains(name))
            chosen.insert(name, all.value(name));
    return chosen;
}

DBusMenuLayoutItem DBusMenu::layout(int parentId, int depth, const QStringList& names) const {
    // Depth 0 gives the root alone; 1, or a negative depth such as -1, adds the entries, and the
    // recursion ends there whatever depth is left.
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
    connect(menu, &DBusMenu::layoutUpdated, this, &DBusMenuAdaptor::LayoutUpdated);
    connect(menu, &DBusMenu::itemsPropertiesUpdated, this, &DBusMenuAdaptor::ItemsPropertiesUpdated);
}

// Works only while a D-Bus call is being handled, since the error answers that call's message. It
// also marks the reply as delayed, so what the slot returns afterwards is not sent.
void DBusMenuAdaptor::unknownItem(int id) {
    menu_->sendErrorReply(QDBusError::InvalidArgs, u"No menu item with id %1"_s.arg(id));
}

// With three entries, asking for 2 and 9 reports 9 as not found, while 8 and 9 together give an
// error. An empty request is no failure.
void DBusMenuAdaptor::failIfNoneExist(qsizetype asked, const QList<int>& idErrors) {
    if (asked > 0 && idErrors.size() == asked)
        menu_->sendErrorReply(QDBusError::InvalidArgs, u"None of the menu items exist"_s);
}

uint DBusMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                DBusMenuLayoutItem& layout) {
    if (!menu_->exists(parentId)) {
        unknownItem(parentId);
        return 0;
    }
    layout = menu_->layout(parentId, recursionDepth, propertyNames);
    // QtDBus sends the return value first and reference parameters after it, so the revision
    // precedes the layout it belongs to.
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
        // Looked up one event at a time, because a slot run by an earlier click may have changed
        // the entries.
        if (menu_->exists(event.id))
            menu_->event(event.id, event.eventId);
        else
            idErrors.append(event.id);
    }
    failIfNoneExist(events.size(), idErrors);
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
    failIfNoneExist(ids.size(), idErrors);
    // The layout is always current: no item needs updating first.
    return {};
}
