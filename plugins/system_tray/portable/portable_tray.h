#pragma once

#include <QString>

// Shows a desktop notification from the status item (QSystemTrayIcon::showMessage): where Qt's
// tray icon is the status item, the desktop ties notifications to it. Does nothing before the tray
// plug-in has made its item.
void showTrayMessage(const QString& summary);
