#pragma once

#include "binary_messenger.h"
#include "method_codec.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <functional>

// A named channel of method calls over a messenger, with the standard codec.
class MethodChannel {
public:
    using Respond = std::function<void(const MethodResponse&)>;
    // Receives each incoming call and must call `respond` exactly once.
    using CallHandler = std::function<void(const MethodCall& call, Respond respond)>;

    MethodChannel(BinaryMessenger& messenger, QString name);

    const QString& name() const { return name_; }

    // Sends a call and waits for its reply. A missing handler or an unreadable reply
    // comes back as an error response.
    QCoro::Task<MethodResponse> invokeMethod(QString method, QCborValue arguments = QCborValue(nullptr)) const;
    // As invokeMethod, but gives the success value and throws MethodError for every other reply.
    QCoro::Task<QCborValue> call(QString method, QCborValue arguments = QCborValue(nullptr)) const;

    // Installs the handler of incoming calls; an empty handler removes it. A message that is not
    // a method call is answered with an error and never reaches the handler.
    void setMethodCallHandler(CallHandler handler) const;

private:
    BinaryMessenger* messenger_;
    QString name_;
};

// Awaits one message's reply on a messenger.
class MessageReply {
public:
    MessageReply(BinaryMessenger& messenger, QString channel, QByteArray message);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting);
    QByteArray await_resume() { return std::move(reply_); }

private:
    BinaryMessenger* messenger_;
    QString channel_;
    QByteArray message_;
    QByteArray reply_;
};
