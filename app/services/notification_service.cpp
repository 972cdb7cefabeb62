#include "notification_service.h"

#include <QCborMap>

using namespace Qt::StringLiterals;

NotificationService::NotificationService(BinaryMessenger& messenger)
    : channel_(messenger, u"com.vantel/notifications"_s) {}

QCoro::Task<> NotificationService::notify(QString summary) const {
    QCborMap arguments;
    arguments.insert(u"summary"_s, summary);
    const QString method = u"notify"_s;
    // The bell and the banner carry the alarm; a notification that cannot be shown changes nothing.
    co_await channel_.invokeMethod(method, arguments);
}

QCoro::Task<> NotificationService::withdraw() const {
    const QString method = u"withdraw"_s;
    co_await channel_.invokeMethod(method);
}
