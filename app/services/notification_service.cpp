#include "notification_service.h"

#include "notifications_channel.h"

#include <QCborMap>

using namespace Qt::StringLiterals;

NotificationService::NotificationService(BinaryMessenger& messenger)
    : channel_(messenger, NotificationsChannel::name) {}

QCoro::Task<> NotificationService::notify(QString summary) const {
    QCborMap arguments;
    arguments.insert(NotificationsChannel::key::summary, summary);
    const QString method = NotificationsChannel::method::notify;
    // The bell and the banner carry the alarm; a notification that cannot be shown changes nothing.
    co_await channel_.invokeMethod(method, arguments);
}

QCoro::Task<> NotificationService::withdraw() const {
    const QString method = NotificationsChannel::method::withdraw;
    co_await channel_.invokeMethod(method);
}
