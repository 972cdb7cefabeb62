/*
 * Converts method calls and responses to CBOR arrays and back, and builds the response values.
 * Encoding chooses the array's layout by the kind of response. Decoding parses the bytes, checks
 * the array's shape and gives nullopt on a mismatch, which leaves it to the caller to report bad
 * input.
 */
#include "method_codec.h"

#include <QCborArray>

namespace {
// The first element of each encoded response. The values are part of the message format, so both
// ends must use the same ones.
enum ReplyTag : int { SuccessTag = 0, ErrorTag = 1, NotImplementedTag = 2 };

std::optional<QCborArray> decodeArray(const QByteArray& message) {
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(message, &error);
    // Well-formed CBOR of another type, such as a lone string, is refused just like malformed
    // bytes.
    if (error.error != QCborError::NoError || !value.isArray())
        return std::nullopt;
    return value.toArray();
}
} // namespace

MethodResponse MethodResponse::success(QCborValue value) {
    MethodResponse r;
    r.value = std::move(value);
    return r;
}

MethodResponse MethodResponse::error(QString code, QString message, QCborValue details) {
    MethodResponse r;
    r.kind = Kind::Error;
    r.errorCode = std::move(code);
    r.errorMessage = std::move(message);
    r.errorDetails = std::move(details);
    return r;
}

MethodResponse MethodResponse::notImplemented() {
    MethodResponse r;
    r.kind = Kind::NotImplemented;
    return r;
}

// The base class is initialised before the members, so the what() text is built from code_ and
// message_ before they are moved away.
MethodError::MethodError(QString code_, QString message_, QCborValue details_)
    : std::runtime_error(QStringLiteral("MethodError(%1, %2)").arg(code_, message_).toStdString())
    , code(std::move(code_))
    , message(std::move(message_))
    , details(std::move(details_)) {}

namespace StandardMethodCodec {

QByteArray encodeMethodCall(const MethodCall& call) {
    return QCborValue(QCborArray{call.method, call.arguments}).toCbor();
}

std::optional<MethodCall> decodeMethodCall(const QByteArray& message) {
    const auto array = decodeArray(message);
    // The arguments may be of any type, but must be present: ["pause", null] is a call, ["pause"]
    // is not.
    if (!array || array->size() != 2 || !array->at(0).isString())
        return std::nullopt;
    return MethodCall{array->at(0).toString(), array->at(1)};
}

QByteArray encodeResponse(const MethodResponse& response) {
    switch (response.kind) {
    case MethodResponse::Kind::Success:
        return QCborValue(QCborArray{SuccessTag, response.value}).toCbor();
    case MethodResponse::Kind::Error:
        return QCborValue(
                   QCborArray{ErrorTag, response.errorCode, response.errorMessage, response.errorDetails})
            .toCbor();
    case MethodResponse::Kind::NotImplemented:
        break;
    }
    return QCborValue(QCborArray{NotImplementedTag}).toCbor();
}

std::optional<MethodResponse> decodeResponse(const QByteArray& message) {
    const auto array = decodeArray(message);
    if (!array || array->isEmpty() || !array->at(0).isInteger())
        return std::nullopt;
    // Each tag fixes the array's length: [0, 5] is a success with the value 5, while [0] and [0,
    // 5, 6] fall out of the switch to nullopt, as an unknown tag does.
    switch (array->at(0).toInteger()) {
    case SuccessTag:
        if (array->size() == 2)
            return MethodResponse::success(array->at(1));
        break;
    case ErrorTag:
        // Only the code has to be a string; a message of another type is read as an empty string.
        if (array->size() == 4 && array->at(1).isString())
            return MethodResponse::error(array->at(1).toString(), array->at(2).toString(), array->at(3));
        break;
    case NotImplementedTag:
        if (array->size() == 1)
            return MethodResponse::notImplemented();
        break;
    }
    return std::nullopt;
}

} // namespace StandardMethodCodec
