/*
 * Stands in for the host's end of a method channel: it notes an incoming call and answers from
 * responder if one is set, otherwise from a table. FakePreferences builds on this by installing a
 * responder that keeps texts in memory and can be told to fail.
 */
#include "recording_channel.h"

#include <QCborMap>

RecordingChannel::RecordingChannel(BinaryMessenger& hostEnd, QString name, QObject* parent)
    : QObject(parent)
    , channel_(hostEnd, std::move(name)) {
    channel_.setMethodCallHandler([this](const MethodCall& call, const MethodChannel::Respond& respond) {
        // Recorded before the answer is worked out, so a responder already finds its own call at
        // the end of the list.
        calls.append(call);
        if (responder)
            respond(responder(call));
        else
            respond(responses_.value(call.method, MethodResponse::success()));
    });
}

QStringList RecordingChannel::methods() const {
    QStringList names;
    for (const MethodCall& call : calls)
        names.append(call.method);
    return names;
}

// Keys are sorted so that the order in which the app filled the map does not matter: {value, key}
// sent to setString gives "setString(key,value)". A call whose arguments are no map gives
// "method()".
QStringList RecordingChannel::signatures() const {
    QStringList result;
    for (const MethodCall& call : calls) {
        QStringList keys;
        for (auto it = call.arguments.toMap().constBegin(); it != call.arguments.toMap().constEnd(); ++it)
            keys.append(it.key().toString());
        keys.sort();
        result.append(QStringLiteral("%1(%2)").arg(call.method, keys.join(QLatin1Char(','))));
    }
    return result;
}

// A second answer for the same method replaces the first.
void RecordingChannel::setResponse(const QString& method, MethodResponse response) {
    responses_.insert(method, std::move(response));
}

// Taken by value: the coroutine keeps its own copies, which stay valid while it is suspended.
QCoro::Task<MethodResponse> RecordingChannel::send(QString method, QCborValue arguments) {
    co_return co_await channel_.invokeMethod(method, arguments);
}

FakePreferences::FakePreferences(BinaryMessenger& hostEnd, QObject* parent)
    : RecordingChannel(hostEnd, QStringLiteral("preferences"), parent) {
    responder = [this](const MethodCall& call) {
        const QCborMap args = call.arguments.toMap();
        const QString key = args.value(QLatin1String("key")).toString();
        if (call.method == QLatin1String("getString")) {
            if (failReads)
                return MethodResponse::error(QStringLiteral("read-failed"), QStringLiteral("cannot read"));
            // An unknown key is a success with null, which the app can tell from a stored empty
            // text.
            return values.contains(key) ? MethodResponse::success(values.value(key)) : MethodResponse::success();
        }
        if (call.method == QLatin1String("setString")) {
            // Checked before anything is stored, so a failed write leaves values and writes as
            // they were.
            if (failWrites)
                return MethodResponse::error(QStringLiteral("write-failed"), QStringLiteral("cannot write"));
            const QString value = args.value(QLatin1String("value")).toString();
            values.insert(key, value);
            writes.append(key + QLatin1Char('=') + value);
            return MethodResponse::success();
        }
        return MethodResponse::notImplemented();
    };
}
