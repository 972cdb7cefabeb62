/*
 * Turns the app's notify and withdraw method calls into calls on a shared DesktopNotifications
 * object, which the handler captures and so keeps alive.
 */
#include "notification_channel.h"

#include "notifications_channel.h"

#include <QCborMap>

using namespace Qt::StringLiterals;

void installNotificationChannel(BinaryMessenger& messenger,
                                std::shared_ptr<DesktopNotifications> notifications) {
    // The channel object itself is not kept: the handler, and the notifications with it, live in
    // the messenger.
    const MethodChannel channel(messenger, NotificationsChannel::name);
    channel.setMethodCallHandler([notifications = std::move(notifications)](
                                     const MethodCall& call, const MethodChannel::Respond& respond) {
        // Arguments that are no map, or lack the summary key, give an empty summary rather than an
        // error.
        if (call.method == NotificationsChannel::method::notify)
            notifications->notify(call.arguments.toMap().value(NotificationsChannel::key::summary).toString());
        else if (call.method == NotificationsChannel::method::withdraw)
            notifications->withdraw();
        else
            return respond(MethodResponse::notImplemented());
        // Unknown methods have already returned above, so no call is answered twice.
        respond(MethodResponse::success());
    });
}
