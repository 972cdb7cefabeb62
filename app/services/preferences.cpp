/*
 * Reads and writes texts by key over a method channel. Both methods pack their arguments into a
 * CBOR map and wait for the host's answer; a MethodError is left to the caller.
 */
#include "preferences.h"

#include "preferences_channel.h"

#include <QCborMap>

using namespace Qt::StringLiterals;

Preferences::Preferences(BinaryMessenger& messenger)
    : channel_(messenger, PreferencesChannel::name) {}

QCoro::Task<std::optional<QString>> Preferences::getString(QString key) const {
    // Braced lists stay out of co_await expressions (g++ 12 miscompiles them).
    QCborMap arguments;
    arguments.insert(PreferencesChannel::key::key, key);
    const QString method = PreferencesChannel::method::getString;
    const QCborValue value = co_await channel_.call(method, arguments);
    // No value becomes nullopt, so callers can tell it from a stored empty text.
    if (value.isNull() || value.isUndefined())
        co_return std::nullopt;
    // Checked because toString() would turn another type into an empty text without an error.
    if (!value.isString())
        throw MethodError(notText, u"The value under %1 is not a text"_s.arg(key));
    co_return value.toString();
}

QCoro::Task<> Preferences::setString(QString key, QString value) const {
    QCborMap arguments;
    arguments.insert(PreferencesChannel::key::key, key);
    arguments.insert(PreferencesChannel::key::value, value);
    const QString method = PreferencesChannel::method::setString;
    co_await channel_.call(method, arguments);
}
