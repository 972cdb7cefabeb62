#include "notification_channel.h"

#include <QCborMap>

using namespace Qt::StringLiterals;

void installNotificationChannel(BinaryMessenger& messenger,
                                std::shared_ptr<DesktopNotifications> notifications) {
    // The channel object itself is not kept: the handler, and the notifications with it, live in
    // the messenger.
    const MethodChannel channel(messenger, notificationChannelName);
    channel.setMethodCallHandler([notifications = std::move(notifications)](
                                     const MethodCall& call, const MethodChannel::Respond& respond) {
        if (call.method == u"notify"_s)
            notifications->notify(call.arguments.toMap().value(u"summary"_s).toString());
        else if (call.method == u"withdraw"_s)
            notifications->withdraw();
        else
            return respond(MethodResponse::notImplemented());
        respond(MethodResponse::success());
    });
}
