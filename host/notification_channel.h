#pragma once

#include "method_channel.h"

#include <QString>

#include <functional>

// The channel on which the app asks for a desktop notification: "notify" with {"summary": text}.
inline const QString notificationChannelName = QStringLiteral("com.vantel/notifications");

// Shows one desktop notification with this summary without waiting for it: a desktop that shows
// none, or that the user has silenced, simply shows nothing.
using ShowNotification = std::function<void(const QString& summary)>;

// Answers the notification channel on `messenger` with `show`. Every call is answered with success
// at once; other method names are not implemented.
void installNotificationChannel(BinaryMessenger& messenger, ShowNotification show);

// This build's notifications: the desktop's notification service over D-Bus on Linux
// (dbus_notifications.cpp), the status item's own message in the portable build
// (tray_notifications.cpp).
ShowNotification desktopNotifications();
