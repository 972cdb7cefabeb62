/*
 * Sends the address, fully encoded, as the one argument of a "launch" call; a failed call throws
 * to whoever awaits.
 */
#include "url_launcher.h"

#include <QCborMap>

using namespace Qt::StringLiterals;

UrlLauncher::UrlLauncher(BinaryMessenger& messenger)
    : channel_(messenger, u"url_launcher"_s) {}

QCoro::Task<> UrlLauncher::launch(QUrl url) const {
    QCborMap arguments;
    arguments.insert(u"url"_s, url.toString(QUrl::FullyEncoded));
    const QString method = u"launch"_s;
    co_await channel_.call(method, arguments);
}
