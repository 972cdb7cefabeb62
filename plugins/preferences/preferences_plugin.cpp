#include "preferences_plugin.h"

#include "plugin_registry.h"

#include <QCborMap>

namespace {
const QString channelName = QStringLiteral("preferences");
const QString organization = QStringLiteral("vantel");
const QString application = QStringLiteral("vantel");

QString statusText(QSettings::Status status) {
    return status == QSettings::AccessError ? QStringLiteral("The settings file cannot be written")
                                            : QStringLiteral("The settings file is damaged");
}
// A value that is not a text, as the settings file spells it where that can be told: an
// unquoted "dark, light" is read back as a list of two texts.
QString textForm(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}
} // namespace

void PreferencesPlugin::registerWith(PluginRegistrar& registrar) {
    new PreferencesPlugin(registrar.messenger(), &registrar);
}

PreferencesPlugin::PreferencesPlugin(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , channel_(messenger, channelName)
    , settings_(QSettings::NativeFormat, QSettings::UserScope, organization, application) {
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
                                         QStringLiteral("The value under %1 is not a text").arg(key.toString()),
                                         textForm(value));
        return MethodResponse::success(value.toString());
    }
    if (call.method == QLatin1String("setString")) {
        const QCborValue value = args.value(QLatin1String("value"));
        if (!key.isString() || !value.isString())
            return MethodResponse::error(QStringLiteral("bad-arguments"),
                                         QStringLiteral("setString needs a key and a text value"));
        // A settings object keeps the first error of its life in status(), so after one failed
        // write every later one would be reported failed too, even once it reaches the disk.
        // A fresh object per write reports this write alone; all of them share Qt's one copy
        // of the file, so a failed write's value still goes out with the next sync.
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, organization, application);
        settings.setValue(key.toString(), value.toString());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return MethodResponse::error(QStringLiteral("write-failed"), statusText(settings.status()));
        return MethodResponse::success();
    }
    return MethodResponse::notImplemented();
}
