/*
 * Looks up an item's attached actions without creating them, and announces new names only when the
 * list really differs.
 */
#include "accessible_actions.h"

#include <QtQml/qqml.h>

AccessibleActions* AccessibleActions::of(QObject* item) {
    return qobject_cast<AccessibleActions*>(qmlAttachedPropertiesObject<AccessibleActions>(item, false));
}

void AccessibleActions::setNames(const QStringList& names) {
    if (names == names_)
        return;
    names_ = names;
    emit namesChanged();
}
