#pragma once

#include "method_channel.h"

#include <QCborMap>
#include <QList>
#include <QObject>
#include <QPointer>

class InstanceRequest;

// Carries later starts' requests (single_instance.h) to the app on its "com.vantel/instance"
// channel and the app's answers back. Requests wait until the app reports the end of its
// start-up ("ready"). A status follower gets a line whenever the status that the app reports
// while anyone follows ("status") reads differently from its last line.
class InstanceBridge : public QObject {
    Q_OBJECT
public:
    explicit InstanceBridge(BinaryMessenger& messenger, QObject* parent = nullptr);
    ~InstanceBridge() override;

    void handle(InstanceRequest* request);

private:
    struct Follower {
        QPointer<InstanceRequest> request;
        bool json = false;
        QString lastLine;
    };

    void run(InstanceRequest* request);
    QCoro::Task<> command(QPointer<InstanceRequest> request, QString method, QCborValue argument);
    QCoro::Task<> status(QPointer<InstanceRequest> request, bool json);
    QCoro::Task<> follow(QPointer<InstanceRequest> request, bool json);
    void unfollow(InstanceRequest* request);
    void showStatus(Follower& follower, const QCborMap& status);

    MethodChannel channel_;
    bool ready_ = false;
    QList<QPointer<InstanceRequest>> waiting_;
    QList<Follower> followers_;
};
