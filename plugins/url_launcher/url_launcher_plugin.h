#pragma once

#include "method_channel.h"

#include <QObject>
#include <QUrl>

#include <functional>

class PluginRegistrar;

// Native half of the URL opener: "launch" {"url"} opens a web address with the desktop's
// default handler. Only http and https are opened: the app never hands local files or
// scripts to the desktop.
class UrlLauncherPlugin : public QObject {
    Q_OBJECT
public:
    // Opens one address; false when the desktop could not.
    using Opener = std::function<bool(const QUrl&)>;

    static void registerWith(PluginRegistrar& registrar);

    UrlLauncherPlugin(BinaryMessenger& messenger, Opener opener, QObject* parent = nullptr);

private:
    MethodResponse handle(const MethodCall& call) const;

    MethodChannel channel_;
    Opener opener_;
};
