#include "notification_channel.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

using namespace Qt::StringLiterals;

ShowNotification desktopNotifications() {
    return [bus = QDBusConnection::sessionBus()](const QString& summary) {
        if (!bus.isConnected())
            return;
        // One org.freedesktop.Notifications.Notify call, from "Vantel" with the icon "vantel".
        QDBusMessage message = QDBusMessage::createMethodCall(
            u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s,
            u"org.freedesktop.Notifications"_s, u"Notify"_s);
        // Lets the desktop group the notification with the launcher entry and its settings.
        const QVariantMap hints{{u"desktop-entry"_s, u"vantel"_s}};
        message << u"Vantel"_s << 0u << u"vantel"_s << summary << QString() << QStringList() << hints << -1;
        // Not waited for: the service may be missing (then the bus answers with an error nobody
        // reads) or slow, and neither may hold up the app.
        bus.asyncCall(message);
    };
}
