#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// One end of a connection that carries binary messages on named channels.
// Messages and replies always travel through the event loop, never inside the sender's call.
class BinaryMessenger {
public:
    // Called exactly once with the reply; an empty reply means "no handler on the other side".
    using Reply = std::function<void(const QByteArray& reply)>;
    using Handler = std::function<void(const QByteArray& message, Reply reply)>;

    virtual ~BinaryMessenger() = default;

    virtual void send(const QString& channel, const QByteArray& message, Reply reply = {}) = 0;
    // Installs the handler for messages that the other end sends on `channel`; an empty handler removes it.
    virtual void setMessageHandler(const QString& channel, Handler handler) = 0;
};

// Two messenger ends wired to each other: the app's and the host's.
class MessengerConnection : public QObject {
    Q_OBJECT
public:
    explicit MessengerConnection(QObject* parent = nullptr);
    ~MessengerConnection() override;

    BinaryMessenger& app();
    BinaryMessenger& host();

    // Delivers every message and reply still on its way, and those they send in turn, without
    // waiting for the event loop: a write the app has started reaches its plug-in even when the
    // loop has already ended.
    void deliverPending();

private:
    class End;
    // Posts `delivery` to the event loop and counts it until it has run.
    void post(std::function<void()> delivery);

    std::unique_ptr<End> app_;
    std::unique_ptr<End> host_;
    int pending_ = 0;
};
