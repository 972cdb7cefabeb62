/*
 * Turns reads and writes of stored texts into method calls on the preferences channel, letting
 * channel errors pass to the awaiting caller.
 */
#include "preferences.h"

#include <QCborMap>

using namespace Qt::StringLiterals;

Preferences::Preferences(BinaryMessenger& messenger)
    : channel_(messenger, u"preferences"_s) {}

// The key is taken by value because the error text below still needs it after the suspension.
QCoro::Task<std::optional<QString>> Preferences::getString(QString key) const {
    // Braced lists stay out of co_await expressions (g++ 12 miscompiles them).
    QCborMap arguments;
    arguments.insert(u"key"_s, key);
    const QString method = u"getString"_s;
    const QCborValue value = co_await channel_.call(method, arguments);
    // Null means nothing is stored; an empty text is a value and is returned.
    if (value.isNull() || value.isUndefined())
        co_return std::nullopt;
    if (!value.isString())
        throw MethodError(notText, u"The value under %1 is not a text"_s.arg(key));
    co_return value.toString();
}

QCoro::Task<> Preferences::setString(QString key, QString value) const {
    QCborMap arguments;
    arguments.insert(u"key"_s, key);
    arguments.insert(u"value"_s, value);
    const QString method = u"setString"_s;
    co_await channel_.call(method, arguments);
}
