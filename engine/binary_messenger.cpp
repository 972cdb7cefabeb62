#include "binary_messenger.h"


#include <memory>

class MessengerConnection::End : public BinaryMessenger {
public:
    explicit End(QObject* loopContext) : context_(loopContext) {}

    void connectTo(End* peer) { peer_ = peer; }

    void send(const QString& channel, const QByteArray& message, Reply reply) override {
        End* peer = peer_;
        QObject* context = context_;
        QMetaObject::invokeMethod(
            context,
            [peer, context, channel, message, reply = std::move(reply)] {
                // The reply comes back through the loop as well, and at most once.
                auto answered = std::make_shared<bool>(false);
                Reply deliver = [context, reply, answered](const QByteArray& answer) {
                    if (*answered)
                        return;
                    *answered = true;
                    if (reply)
                        QMetaObject::invokeMethod(context, [reply, answer] { reply(answer); }, Qt::QueuedConnection);
                };
                const Handler handler = peer->handlers_.value(channel);
                if (handler)
                    handler(message, deliver);
                else
                    deliver(QByteArray());
            },
            Qt::QueuedConnection);
    }

    void setMessageHandler(const QString& channel, Handler handler) override {
        if (handler)
            handlers_.insert(channel, std::move(handler));
        else
            handlers_.remove(channel);
    }

private:
    QObject* context_;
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

MessengerConnection::~MessengerConnection() = default;

BinaryMessenger& MessengerConnection::app() { return *app_; }
BinaryMessenger& MessengerConnection::host() { return *host_; }
