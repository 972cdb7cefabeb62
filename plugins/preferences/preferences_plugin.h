#pragma once

#include "method_channel.h"
#include "settings_file.h"

#include <QObject>
#include <QSettings>

#include <optional>

class PluginRegistrar;

// Native half of the preference store: texts by key in the platform's settings store
// (an INI file under the XDG config folder on Linux). A write is done when it is on disk.
// A settings file that is no regular file (a FIFO, a device, a folder) is never opened: the
// app gets its defaults and every write fails. A file Vantel did not write is copied aside
// before the first write over it.
class PreferencesPlugin : public QObject {
    Q_OBJECT
public:
    static void registerWith(PluginRegistrar& registrar);

    PreferencesPlugin(BinaryMessenger& messenger, QObject* parent = nullptr);

private:
    MethodResponse handle(const MethodCall& call);
    MethodResponse getString(const QString& key);
    MethodResponse setString(const QString& key, const QString& value);
    // The long-lived reader, brought up to date with the file on disk.
    QSettings& readFile();
    // False, and said once on the log, while the settings file is something no one may open.
    bool fileUsable();

    MethodChannel channel_;
    const QString file_;
    SettingsFile::Ownership ownership_;
    bool refusalLogged_ = false;
    // Made once the file may be opened: making it reads the file.
    std::optional<QSettings> settings_;
};
