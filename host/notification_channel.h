#pragma once

#include "method_channel.h"

#include <QDBusConnection>
#include <QString>

// The channel on which the app asks for a desktop notification: "notify" with {"summary": text}.
inline const QString notificationChannelName = QStringLiteral("com.vantel/notifications");

// Sends one org.freedesktop.Notifications.Notify call on `bus`, from "Vantel" with the icon
// "vantel", without waiting for its answer: a desktop without a notification service, or one
// that the user has silenced, simply shows nothing.
void sendDesktopNotification(const QDBusConnection& bus, const QString& summary);

// Answers the notification channel on `messenger` with notifications on `bus`. Every call is
// answered with success at once; other method names are not implemented.
void installNotificationChannel(BinaryMessenger& messenger, const QDBusConnection& bus = QDBusConnection::sessionBus());
