/*
 * Checks the address in a launch call and hands it to an opener passed in at construction,
 * answering with success or with an error code that tells a refused address from a failed opening.
 */
#include "url_launcher_plugin.h"

#include "plugin_registry.h"
#include "url_launcher_channel.h"

#include <QCborMap>
#include <QDesktopServices>

namespace {
// A web address with a host, or nothing.
std::optional<QUrl> webAddress(const QCborValue& value) {
    if (!value.isString())
        return std::nullopt;
    const QUrl url(value.toString(), QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !web || url.host().isEmpty())
        return std::nullopt;
    return url;
}
} // namespace

void UrlLauncherPlugin::registerWith(PluginRegistrar& registrar) {
    // The registrar is the parent and so deletes the plug-in; no pointer is kept here.
    new UrlLauncherPlugin(registrar.messenger(), &QDesktopServices::openUrl, &registrar);
}

UrlLauncherPlugin::UrlLauncherPlugin(BinaryMessenger& messenger, Opener opener, QObject* parent)
    : QObject(parent)
    , channel_(messenger, UrlLauncherChannel::name)
    , opener_(std::move(opener)) {
    channel_.setMethodCallHandler(
        [this](const MethodCall& call, const MethodChannel::Respond& respond) { respond(handle(call)); });
}

MethodResponse UrlLauncherPlugin::handle(const MethodCall& call) const {
    if (call.method != UrlLauncherChannel::method::launch)
        return MethodResponse::notImplemented();
    // Arguments that are no map, or a map without the key, give an undefined value, which
    // webAddress turns down as a non-string: the caller gets "bad-url".
    const QCborValue text = call.arguments.toMap().value(UrlLauncherChannel::key::url);
    const std::optional<QUrl> url = webAddress(text);
    if (!url)
        return MethodResponse::error(QStringLiteral("bad-url"),
                                     QStringLiteral("Only http and https addresses are opened"), text);
    if (!opener_(*url))
        return MethodResponse::error(QStringLiteral("launch-failed"),
                                     QStringLiteral("The desktop could not open the address"));
    return MethodResponse::success();
}
