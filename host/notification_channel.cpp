#include "notification_channel.h"

#include <QCborMap>

using namespace Qt::StringLiterals;

void installNotificationChannel(BinaryMessenger& messenger, ShowNotification show) {
    // The channel object itself is not kept: the handler lives in the messenger.
    const MethodChannel channel(messenger, notificationChannelName);
    channel.setMethodCallHandler(
        [show = std::move(show)](const MethodCall& call, const MethodChannel::Respond& respond) {
            if (call.method != u"notify"_s) {
                respond(MethodResponse::notImplemented());
                return;
            }
            show(call.arguments.toMap().value(u"summary"_s).toString());
            respond(MethodResponse::success());
        });
}
