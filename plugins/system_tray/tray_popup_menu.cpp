/*
 * Builds a QMenu from the tray entries, replacing all items each time, and reports a chosen one by
 * the app's id through triggered().
 */
#include "tray_popup_menu.h"

TrayPopupMenu::TrayPopupMenu(QObject* parent)
    : QObject(parent)
    , menu_(std::make_unique<QMenu>()) {
    menu_->setObjectName(QStringLiteral("vantelTrayMenu"));
}

TrayPopupMenu::~TrayPopupMenu() = default;

void TrayPopupMenu::setEntries(const QList<TrayMenuEntry>& entries) {
    // Deletes the old actions together with their connections, so their ids can no longer be
    // reported.
    menu_->clear();
    for (const TrayMenuEntry& entry : entries) {
        if (entry.separator) {
            menu_->addSeparator();
            continue;
        }
        // Labels are shown as given: no "&" shortcut marks.
        QString label = entry.label;
        label.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = menu_->addAction(label);
        action->setEnabled(entry.enabled);
        // A copy for the lambda, which outlives `entry`.
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { emit triggered(id); });
    }
}

void TrayPopupMenu::popup(QPoint position) {
    if (menu_->isEmpty())
        return;
    menu_->popup(position);
}
