#include "preferences_plugin.h"

#include "plugin_registry.h"

#include <QCborMap>

namespace {
const QString channelName = QStringLiteral("preferences");

QString statusText(QSettings::Status status) {
    return status == QSettings::AccessError ? QStringLiteral("The settings file cannot be written")
                                            : QStringLiteral("The settings file is damaged");
}
} // namespace

void PreferencesPlugin::registerWith(PluginRegistrar& registrar) {
    new PreferencesPlugin(registrar.messenger(), &registrar);
}

PreferencesPlugin::PreferencesPlugin(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , channel_(messenger, channelName)
    , settings_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vantel"), QStringLiteral("vantel")) {
    channel_.setMethodCallHandler([this](const MethodCall& call, const MethodChannel::Respond& respond) {
        respond(handle(call));
    });
}

MethodResponse PreferencesPlugin::handle(const MethodCall& call) {
    const QCborMap args = call.arguments.toMap();
    const QCborValue key = args.value(QLatin1String("key"));
    if (call.method == QLatin1String("getString")) {
        if (!key.isString())
            return MethodResponse::error(QStringLiteral("bad-arguments"), QStringLiteral("getString needs a key"));
        // Another process (or the user) may have changed the file since the last read.
        settings_.sync();
        const QVariant value = settings_.value(key.toString());
        if (!value.isValid())
            return MethodResponse::success();
        if (value.typeId() != QMetaType::QString)
            return MethodResponse::error(QStringLiteral("not-a-string"),
                                         QStringLiteral("The value under %1 is not a text").arg(key.toString()));
        return MethodResponse::success(value.toString());
    }
    if (call.method == QLatin1String("setString")) {
        const QCborValue value = args.value(QLatin1String("value"));
        if (!key.isString() || !value.isString())
            return MethodResponse::error(QStringLiteral("bad-arguments"),
                                         QStringLiteral("setString needs a key and a text value"));
        settings_.setValue(key.toString(), value.toString());
        settings_.sync();
        if (settings_.status() != QSettings::NoError)
            return MethodResponse::error(QStringLiteral("write-failed"), statusText(settings_.status()));
        return MethodResponse::success();
    }
    return MethodResponse::notImplemented();
}
