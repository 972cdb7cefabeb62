#pragma once

#include "method_channel.h"

#include <QDBusConnection>
#include <QString>

// The channel on which the app asks for a desktop notification: "notify" with {"summary": text},
// and "withdraw" to take the last one back once the user has seen the alarm.
inline const QString notificationChannelName = QStringLiteral("com.vantel/notifications");

// Answers the notification channel on `messenger` with org.freedesktop.Notifications calls on
// `bus`, from "Vantel" with the icon "vantel". Every call is answered with success at once and
// nothing waits for the desktop: one without a notification service, or one that the user has
// silenced, simply shows nothing. Other method names are not implemented.
void installNotificationChannel(BinaryMessenger& messenger, const QDBusConnection& bus = QDBusConnection::sessionBus());
