#include "screen_retriever_plugin.h"

#include "plugin_registry.h"

#include <QCborMap>
#include <QGuiApplication>
#include <QScreen>

namespace {
QCborMap sizeMap(const QSize& s) { return {{QStringLiteral("width"), s.width()}, {QStringLiteral("height"), s.height()}}; }
QCborMap pointMap(const QPoint& p) { return {{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}}; }
} // namespace

void ScreenRetrieverPlugin::registerWith(PluginRegistrar& registrar) {
    new ScreenRetrieverPlugin(registrar.messenger(), &registrar);
}

ScreenRetrieverPlugin::ScreenRetrieverPlugin(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , channel_(messenger, QStringLiteral("screen_retriever")) {
    channel_.setMethodCallHandler([](const MethodCall& call, const MethodChannel::Respond& respond) {
        if (call.method != QLatin1String("getPrimaryDisplay")) {
            respond(MethodResponse::notImplemented());
            return;
        }
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) {
            respond(MethodResponse::error(QStringLiteral("no-screen"), QStringLiteral("No screen is connected")));
            return;
        }
        respond(MethodResponse::success(QCborMap{
            {QStringLiteral("name"), screen->name()},
            {QStringLiteral("size"), sizeMap(screen->geometry().size())},
            {QStringLiteral("visiblePosition"), pointMap(screen->availableGeometry().topLeft())},
            {QStringLiteral("visibleSize"), sizeMap(screen->availableGeometry().size())},
            {QStringLiteral("scaleFactor"), screen->devicePixelRatio()},
        }));
    });
}
