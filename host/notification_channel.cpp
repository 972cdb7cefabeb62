#include "notification_channel.h"

#include <QCborMap>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The notification last shown, so that it can be taken back. Its id comes with the service's
// answer, which may arrive after the app has already withdrawn it.
class DesktopNotifications {
public:
    explicit DesktopNotifications(QDBusConnection bus)
        : bus_(std::move(bus)) {}

    void notify(const QString& summary) {
        if (!bus_.isConnected())
            return;
        QDBusMessage message = call(u"Notify"_s);
        // Lets the desktop group the notification with the launcher entry and its settings.
        const QVariantMap hints{{u"desktop-entry"_s, u"vantel"_s}};
        message << u"Vantel"_s << 0u << u"vantel"_s << summary << QString() << QStringList() << hints << -1;
        auto shown = std::make_shared<Shown>();
        last_ = shown;
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [bus = bus_, shown](QDBusPendingCallWatcher* w) {
                             w->deleteLater();
                             const QDBusPendingReply<uint> reply = *w;
                             // A missing service answers with an error nobody needs to read.
                             if (reply.isError())
                                 return;
                             shown->id = reply.value();
                             if (shown->withdrawn)
                                 close(bus, shown->id);
                         });
    }

    void withdraw() {
        if (!last_)
            return;
        last_->withdrawn = true;
        if (last_->id != 0)
            close(bus_, last_->id);
        last_.reset();
    }

private:
    struct Shown {
        uint id = 0; // the service's, once it has answered
        bool withdrawn = false;
    };

    static QDBusMessage call(const QString& method) {
        return QDBusMessage::createMethodCall(u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s,
                                              u"org.freedesktop.Notifications"_s, method);
    }

    static void close(const QDBusConnection& bus, uint id) {
        QDBusMessage message = call(u"CloseNotification"_s);
        message << id;
        bus.asyncCall(message);
    }

    QDBusConnection bus_;
    std::shared_ptr<Shown> last_;
};

} // namespace

void installNotificationChannel(BinaryMessenger& messenger, const QDBusConnection& bus) {
    // The channel object itself is not kept: the handler, and the notifications with it, live in
    // the messenger.
    const MethodChannel channel(messenger, notificationChannelName);
    auto notifications = std::make_shared<DesktopNotifications>(bus);
    channel.setMethodCallHandler([notifications](const MethodCall& call, const MethodChannel::Respond& respond) {
        if (call.method == u"notify"_s)
            notifications->notify(call.arguments.toMap().value(u"summary"_s).toString());
        else if (call.method == u"withdraw"_s)
            notifications->withdraw();
        else
            return respond(MethodResponse::notImplemented());
        respond(MethodResponse::success());
    });
}
