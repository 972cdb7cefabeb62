#include "accessible_quick_item.h"

#include "accessible_actions.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <private/qaccessiblequickitem_p.h>
#include <private/qquickitem_p.h>

using namespace Qt::StringLiterals;

namespace {

class AccessibleQuickItem final : public QAccessibleQuickItem {
public:
    explicit AccessibleQuickItem(QQuickItem* item) : QAccessibleQuickItem(item) {
        // Tell listeners when the answer changes, not only when they ask.
        QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
            // The set bits name which states flipped, not their new values, so one event serves
            // both enabling and disabling.
            QAccessible::State changed;
            changed.disabled = true;
            changed.focusable = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        });
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        // A focus scope (a list view) has the active focus while a control inside it has it;
        // only the control itself is the focused object to assistive technology.
        if (state.focused && item()->window() && item()->window()->activeFocusItem() != item())
            state.focused = false;
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleQuickItem::actionNames();
        if (const AccessibleActions* own = AccessibleActions::of(item()))
            names += own->names();
        return names;
    }

    void doAction(const QString& name) override {
        // A declared action takes precedence over a base action of the same name.
        if (AccessibleActions* own = AccessibleActions::of(item()); own && own->names().contains(name))
            emit own->triggered(name);
        else
            QAccessibleQuickItem::doAction(name);
    }
};

// Answers where Qt Quick's own factory would, for the same items.
QAccessibleInterface* createAccessibleQuickItem(const QString& className, QObject* object) {
    // QAccessible asks once per class up the inheritance chain: a QQuickRectangle is refused under
    // its own name, then accepted as QQuickItem.
    if (className != "QQuickItem"_L1)
        return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new AccessibleQuickItem(item);
}

} // namespace

void installAccessibleQuickItems() { QAccessible::installFactory(createAccessibleQuickItem); }
