/*
 * Connects two message ends within one process, each keeping the handlers for what its peer sends.
 * Messages and replies both go through post(), which queues them on the connection's event loop,
 * so neither runs inside the call that caused it.
 */
#include "binary_messenger.h"

#include <QCoreApplication>

#include <memory>

class MessengerConnection::End : public BinaryMessenger {
public:
    explicit End(MessengerConnection* connection) : connection_(connection) {}

    void connectTo(End* peer) { peer_ = peer; }

    void send(const QString& channel, const QByteArray& message, Reply reply) override {
        End* peer = peer_;
        MessengerConnection* connection = connection_;
        connection->post([peer, connection, channel, message, reply = std::move(reply)] {
            // The reply comes back through the loop as well, and at most once.
            auto answered = std::make_shared<bool>(false);
            // Copies of this callback share one flag, so a second answer is ignored whichever copy
            // makes it.
            Reply deliver = [connection, reply, answered](const QByteArray& answer) {
                if (*answered)
                    return;
                *answered = true;
                if (reply)
                    connection->post([reply, answer] { reply(answer); });
            };
            // Looked up on delivery, so a handler registered after the send still gets the
            // message. The copy lets a handler replace itself while running.
            const Handler handler = peer->handlers_.value(channel);
            if (handler)
                handler(message, deliver);
            else
                deliver(QByteArray());
        });
    }

    void setMessageHandler(const QString& channel, Handler handler) override {
        if (handler)
            handlers_.insert(channel, std::move(handler));
        else
            handlers_.remove(channel);
    }

private:
    MessengerConnection* connection_;
    End* peer_ = nullptr;
    QHash<QString, Handler> handlers_;
};

MessengerConnection::MessengerConnection(QObject* parent)
    : QObject(parent)
    , app_(std::make_unique<End>(this))
    , host_(std::make_unique<End>(this)) {
    app_->connectTo(host_.get());
    host_->connectTo(app_.get());
}

// Defined where End is complete, as unique_ptr needs the full type to delete it.
MessengerConnection::~MessengerConnection() = default;

BinaryMessenger& MessengerConnection::app() { return *app_; }
BinaryMessenger& MessengerConnection::host() { return *host_; }

void MessengerConnection::post(std::function<void()> delivery) {
    ++pending_;
    QMetaObject::invokeMethod(
        this,
        [this, delivery = std::move(delivery)] {
            // Counted down first, so a delivery that calls deliverPending() finds only the others
            // counted.
            --pending_;
            delivery();
        },
        Qt::QueuedConnection);
}

// Runs queued deliveries without returning to the event loop. A handler still holding its reply is
// not counted, so it is not waited for.
void MessengerConnection::deliverPending() {
    // Bounded: two ends that keep answering each other forever must not hold up the exit.
    for (int round = 0; pending_ > 0 && round < 1000; ++round)
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
