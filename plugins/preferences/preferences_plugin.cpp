#include "preferences_plugin.h"

#include "plugin_registry.h"
#include "preferences_channel.h"

#include <QCborMap>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcSettingsFile, "vantel.storage")

const QString organization = QStringLiteral("vantel");
const QString application = QStringLiteral("vantel");

MethodResponse writeFailed(const QString& why) { return MethodResponse::error(QStringLiteral("write-failed"), why); }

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
    , channel_(messenger, PreferencesChannel::name)
    , file_(SettingsFile::path())
    , ownership_(file_) {
    if (fileUsable())
        settings_.emplace(QSettings::NativeFormat, QSettings::UserScope, organization, application);
    channel_.setMethodCallHandler([this](const MethodCall& call, const MethodChannel::Respond& respond) {
        respond(handle(call));
    });
}

bool PreferencesPlugin::fileUsable() {
    if (file_.isEmpty() || SettingsFile::kind(file_) != SettingsFile::Kind::Other)
        return true;
    if (!refusalLogged_) {
        refusalLogged_ = true;
        qCWarning(lcSettingsFile).noquote()
            << QStringLiteral("[Preferences] %1 is not a regular file: Vantel starts from its defaults and "
                              "leaves it alone")
                   .arg(file_);
    }
    return false;
}

MethodResponse PreferencesPlugin::handle(const MethodCall& call) {
    const QCborMap args = call.arguments.toMap();
    const QCborValue key = args.value(PreferencesChannel::key::key);
    if (call.method == PreferencesChannel::method::getString) {
        if (!key.isString())
            return MethodResponse::error(QStringLiteral("bad-arguments"), QStringLiteral("getString needs a key"));
        return getString(key.toString());
    }
    if (call.method == PreferencesChannel::method::setString) {
        const QCborValue value = args.value(PreferencesChannel::key::value);
        if (!key.isString() || !value.isString())
            return MethodResponse::error(QStringLiteral("bad-arguments"),
                                         QStringLiteral("setString needs a key and a text value"));
        return setString(key.toString(), value.toString());
    }
    return MethodResponse::notImplemented();
}

QSettings& PreferencesPlugin::readFile() {
    if (!settings_)
        settings_.emplace(QSettings::NativeFormat, QSettings::UserScope, organization, application);
    // Another process (or the user) may have changed the file since the last read.
    settings_->sync();
    return *settings_;
}

MethodResponse PreferencesPlugin::getString(const QString& key) {
    if (!fileUsable())
        return MethodResponse::success();
    const QVariant value = readFile().value(key);
    if (!value.isValid())
        return MethodResponse::success();
    if (value.typeId() != QMetaType::QString)
        return MethodResponse::error(PreferencesChannel::notText,
                                     QStringLiteral("The value under %1 is not a text").arg(key), textForm(value));
    return MethodResponse::success(value.toString());
}

MethodResponse PreferencesPlugin::setString(const QString& key, const QString& value) {
    if (!fileUsable())
        return writeFailed(QStringLiteral("the settings file is not a regular file"));
    if (!ownership_.keepForeign())
        return writeFailed(SettingsFile::writeFailure(file_));
    // A settings object keeps the first error of its life in status(), so after one failed
    // write every later one would be reported failed too, even once it reaches the disk.
    // A fresh object per write reports this write alone; all of them share Qt's one copy
    // of the file, so a failed write's value still goes out with the next sync.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, organization, application);
    settings.setValue(key, value);
    settings.sync();
    QSettings::Status status = settings.status();
    if (status == QSettings::FormatError) {
        // The syntax errors of a hand edit, met while reading the file before the write, hide
        // the write's own outcome. A file that still reads badly was not written over.
        QSettings confirm(QSettings::NativeFormat, QSettings::UserScope, organization, application);
        confirm.sync();
        status = confirm.status();
    }
    if (status == QSettings::FormatError)
        return writeFailed(QStringLiteral("the settings file is damaged"));
    if (status != QSettings::NoError)
        return writeFailed(SettingsFile::writeFailure(file_));
    ownership_.recordWritten();
    return MethodResponse::success();
}
