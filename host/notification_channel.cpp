#include "notification_channel.h"

#include <QCborMap>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

using namespace Qt::StringLiterals;

void sendDesktopNotification(const QDBusConnection& bus, const QString& summary) {
    if (!bus.isConnected())
        return;
    QDBusMessage message = QDBusMessage::createMethodCall(u"org.freedesktop.Notifications"_s,
                                                          u"/org/freedesktop/Notifications"_s,
                                                          u"org.freedesktop.Notifications"_s, u"Notify"_s);
    // Lets the desktop group the notification with the launcher entry and its settings.
    const QVariantMap hints{{u"desktop-entry"_s, u"vantel"_s}};
    message << u"Vantel"_s << 0u << u"vantel"_s << summary << QString() << QStringList() << hints << -1;
    // Not waited for: the service may be missing (then the bus answers with an error nobody
    // reads) or slow, and neither may hold up the app.
    bus.asyncCall(message);
}

void installNotificationChannel(BinaryMessenger& messenger, const QDBusConnection& bus) {
    // The channel object itself is not kept: the handler lives in the messenger.
    const MethodChannel channel(messenger, notificationChannelName);
    channel.setMethodCallHandler([bus](const MethodCall& call, const MethodChannel::Respond& respond) {
        if (call.method != u"notify"_s) {
            respond(MethodResponse::notImplemented());
            return;
        }
        sendDesktopNotification(bus, call.arguments.toMap().value(u"summary"_s).toString());
        respond(MethodResponse::success());
    });
}
