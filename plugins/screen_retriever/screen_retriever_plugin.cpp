#include "screen_retriever_plugin.h"

#include "plugin_registry.h"

#include <QCborArray>
#include <QCborMap>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
QCborMap sizeMap(const QSize& s) { return {{QStringLiteral("width"), s.width()}, {QStringLiteral("height"), s.height()}}; }
QCborMap pointMap(const QPoint& p) { return {{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}}; }

// One screen in logical pixels: the whole of it, and the part that panels and docks leave free.
QCborMap displayMap(const QScreen& screen) {
    return {
        {QStringLiteral("name"), screen.name()},
        {QStringLiteral("position"), pointMap(screen.geometry().topLeft())},
        {QStringLiteral("size"), sizeMap(screen.geometry().size())},
        {QStringLiteral("visiblePosition"), pointMap(screen.availableGeometry().topLeft())},
        {QStringLiteral("visibleSize"), sizeMap(screen.availableGeometry().size())},
        {QStringLiteral("scaleFactor"), screen.devicePixelRatio()},
    };
}
} // namespace

void ScreenRetrieverPlugin::registerWith(PluginRegistrar& registrar) {
    new ScreenRetrieverPlugin(registrar.messenger(), &registrar);
}

ScreenRetrieverPlugin::ScreenRetrieverPlugin(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , channel_(messenger, QStringLiteral("screen_retriever")) {
    channel_.setMethodCallHandler([](const MethodCall& call, const MethodChannel::Respond& respond) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        if (call.method == QLatin1String("getAllDisplays")) {
            // The primary screen first.
            QCborArray displays;
            if (primary)
                displays.append(displayMap(*primary));
            const QList<QScreen*> screens = QGuiApplication::screens();
            for (const QScreen* screen : screens)
                if (screen != primary)
                    displays.append(displayMap(*screen));
            return respond(MethodResponse::success(QCborMap{{QStringLiteral("displays"), displays}}));
        }
        if (call.method == QLatin1String("getCursorScreenPoint"))
            return respond(MethodResponse::success(pointMap(QCursor::pos())));
        respond(MethodResponse::notImplemented());
    });
}
