/*
 * Hands an address to the URL opener over a method channel, percent-encoded (a space in the path
 * goes as %20), and awaits the answer.
 */
#include "url_launcher.h"

#include "url_launcher_channel.h"

#include <QCborMap>

using namespace Qt::StringLiterals;

UrlLauncher::UrlLauncher(BinaryMessenger& messenger)
    : channel_(messenger, UrlLauncherChannel::name) {}

QCoro::Task<> UrlLauncher::launch(QUrl url) const {
    QCborMap arguments;
    arguments.insert(UrlLauncherChannel::key::url, url.toString(QUrl::FullyEncoded));
    const QString method = UrlLauncherChannel::method::launch;
    co_await channel_.call(method, arguments);
}
