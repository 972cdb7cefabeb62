#pragma once

#include "method_channel.h"

#include <QObject>
#include <QSettings>

class PluginRegistrar;

// Native half of the preference store: texts by key in the platform's settings store
// (an INI file under the XDG config folder on Linux). A write is done when it is on disk.
class PreferencesPlugin : public QObject {
    Q_OBJECT
public:
    static void registerWith(PluginRegistrar& registrar);

    PreferencesPlugin(BinaryMessenger& messenger, QObject* parent = nullptr);

private:
    MethodResponse handle(const MethodCall& call);

    MethodChannel channel_;
    QSettings settings_;
};
