#pragma once

#include "method_channel.h"

#include <QString>

#include <memory>

// This build's desktop notifications, from "Vantel". Nothing waits for the desktop: one that
// shows no notifications, or that the user has silenced, simply shows nothing.
class DesktopNotifications {
public:
    virtual ~DesktopNotifications() = default;
    virtual void notify(const QString& summary) = 0;
    // Takes the last notification back; nothing shown, nothing happens.
    virtual void withdraw() = 0;
};

// org.freedesktop.Notifications on the session bus on Linux (dbus_notifications.cpp), the status
// item's own message in the portable build (tray_notifications.cpp).
std::shared_ptr<DesktopNotifications> desktopNotifications();

// Answers the notification channel on `messenger` with `notifications`. Every call is answered
// with success at once; other method names are not implemented.
void installNotificationChannel(BinaryMessenger& messenger,
                                std::shared_ptr<DesktopNotifications> notifications);
