#pragma once

#include "tray_backend.h"

#include <QMenu>

// The status item's menu drawn by the program itself, for trays that draw none.
class TrayPopupMenu : public QObject {
    Q_OBJECT
public:
    explicit TrayPopupMenu(QObject* parent = nullptr);
    ~TrayPopupMenu() override;

    void setEntries(const QList<TrayMenuEntry>& entries);
    // Opens at `position` (global, logical pixels); nothing when the menu is empty.
    void popup(QPoint position);
    QMenu& menu() { return *menu_; }

signals:
    void triggered(int appId);

private:
    std::unique_ptr<QMenu> menu_;
};
