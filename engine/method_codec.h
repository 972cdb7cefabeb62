#pragma once

#include <QByteArray>
#include <QCborValue>
#include <QString>

#include <optional>
#include <stdexcept>

// One call on a method channel: a method name and one arguments value.
struct MethodCall {
    QString method;
    QCborValue arguments{nullptr};
};

// The answer to a method call: success with a value, an error, or "not implemented".
struct MethodResponse {
    enum class Kind { Success, Error, NotImplemented };

    Kind kind = Kind::Success;
    QCborValue value{nullptr};
    QString errorCode;
    QString errorMessage;
    QCborValue errorDetails{nullptr};

    static MethodResponse success(QCborValue value = QCborValue(nullptr));
    static MethodResponse error(QString code, QString message = {}, QCborValue details = QCborValue(nullptr));
    static MethodResponse notImplemented();

    bool isSuccess() const { return kind == Kind::Success; }
};

// A failed call as seen by the caller: an error reply, "not implemented", or no handler at all.
class MethodError : public std::runtime_error {
public:
    MethodError(QString code, QString message, QCborValue details = QCborValue(nullptr));

    const QString code;
    const QString message;
    const QCborValue details;
};

// The standard codec: a call is the CBOR array [method, arguments]; a reply is
// [0, value] for success, [1, code, message, details] for an error, [2] for not implemented.
namespace StandardMethodCodec {
QByteArray encodeMethodCall(const MethodCall& call);
std::optional<MethodCall> decodeMethodCall(const QByteArray& message);
QByteArray encodeResponse(const MethodResponse& response);
std::optional<MethodResponse> decodeResponse(const QByteArray& message);
} // namespace StandardMethodCodec
