/*
 * Turns method calls into messages, and replies back into results. An outgoing call goes through
 * invokeMethod, which encodes it, suspends on a MessageReply until the messenger delivers the
 * answer, and decodes that. An incoming message is decoded, handed to the installed handler and
 * answered through the same codec. Missing handlers and unreadable bytes become error responses,
 * which call alone turns into exceptions.
 */
#include "method_channel.h"

using namespace Qt::StringLiterals;

MessageReply::MessageReply(BinaryMessenger& messenger, QString channel, QByteArray message)
    : messenger_(&messenger)
    , channel_(std::move(channel))
    , message_(std::move(message)) {}

// The callback writes into this awaiter, so the reply must be stored before resume: the coroutine
// then reads it, and the awaiter may be gone once resume returns.
void MessageReply::await_suspend(std::coroutine_handle<> awaiting) {
    messenger_->send(channel_, message_, [this, awaiting](const QByteArray& reply) {
        reply_ = reply;
        awaiting.resume();
    });
}

MethodChannel::MethodChannel(BinaryMessenger& messenger, QString name)
    : messenger_(&messenger)
    , name_(std::move(name)) {}

QCoro::Task<MethodResponse> MethodChannel::invokeMethod(QString method, QCborValue arguments) const {
    // Copied before the wait, so that nothing after the co_await touches the channel object.
    const QString channel = name_;
    const QByteArray message = StandardMethodCodec::encodeMethodCall(MethodCall{method, arguments});
    const QByteArray reply = co_await MessageReply(*messenger_, channel, message);
    if (reply.isEmpty())
        co_return MethodResponse::error(
            u"channel-error"_s,
            u"No handler for method %1 on channel %2"_s.arg(method, channel));
    if (auto response = StandardMethodCodec::decodeResponse(reply))
        co_return *response;
    co_return MethodResponse::error(u"bad-reply"_s,
                                    u"Unreadable reply to %1 on channel %2"_s.arg(method, channel));
}

QCoro::Task<QCborValue> MethodChannel::call(QString method, QCborValue arguments) const {
    const QString channel = name_;
    const MethodResponse response = co_await invokeMethod(method, arguments);
    switch (response.kind) {
    case MethodResponse::Kind::Success:
        co_return response.value;
    case MethodResponse::Kind::Error:
        throw MethodError(response.errorCode, response.errorMessage, response.errorDetails);
    case MethodResponse::Kind::NotImplemented:
        break;
    }
    throw MethodError(u"not-implemented"_s,
                      u"No implementation found for method %1 on channel %2"_s.arg(method, channel));
}

void MethodChannel::setMethodCallHandler(CallHandler handler) const {
    // Wrapped in the lambda below, an empty handler would count as installed and throw
    // std::bad_function_call at the first call.
    if (!handler) {
        messenger_->setMessageHandler(name_, {});
        return;
    }
    messenger_->setMessageHandler(
        name_, [handler = std::move(handler)](const QByteArray& message, BinaryMessenger::Reply reply) {
            const auto call = StandardMethodCodec::decodeMethodCall(message);
            if (!call) {
                reply(StandardMethodCodec::encodeResponse(MethodResponse::error(
                    u"bad-message"_s, u"The message is not a method call"_s)));
                return;
            }
            handler(*call, [reply](const MethodResponse& response) {
                reply(StandardMethodCodec::encodeResponse(response));
            });
        });
}
