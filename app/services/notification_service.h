#pragma once

#include "method_channel.h"
#include "provider_scope.h"

#include <QObject>


// The app's client of the desktop's notifications: the host shows them through the desktop's
// notification service, which the user may have silenced. Nothing here ever fails visibly.
class NotificationService : public QObject {
    Q_OBJECT
public:
    explicit NotificationService(BinaryMessenger& messenger);

    // Asks for one notification with this summary; completes when the host has taken it.
    // A host without the channel, or any failure, is dropped silently.
    QCoro::Task<> notify(QString summary) const;
    // Takes the last notification back, once the user has seen what it announced.
    QCoro::Task<> withdraw() const;

private:
    MethodChannel channel_;
};

inline const Provider<NotificationService> notificationService{
    [](ProviderScope& scope) { return new NotificationService(scope.messenger()); }};
