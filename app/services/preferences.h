#pragma once

#include "method_channel.h"
#include "preferences_channel.h"
#include "provider_scope.h"

#include <QObject>

#include <optional>

// The app's client of the persistent preference store: texts by key.
class Preferences : public QObject {
    Q_OBJECT
public:
    explicit Preferences(BinaryMessenger& messenger);

    // The error code of a value that is not a text; its details carry the value's text form
    // where the store can give one.
    static inline const QString notText = PreferencesChannel::notText;

    // The text under `key`, or nothing. Throws MethodError when the store cannot be read
    // or the value is not a text.
    QCoro::Task<std::optional<QString>> getString(QString key) const;
    // Completes when the text is on disk; throws MethodError when the write failed.
    QCoro::Task<> setString(QString key, QString value) const;

private:
    MethodChannel channel_;
};

inline const Provider<Preferences> preferencesProvider{
    [](ProviderScope& scope) { return new Preferences(scope.messenger()); }};
