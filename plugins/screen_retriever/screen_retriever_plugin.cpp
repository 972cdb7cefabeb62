/*
 * Answers two calls on a method channel, one for the list of screens and one for the mouse
 * pointer's position, as CBOR maps in Qt's logical pixels. The handler keeps no state: each call
 * asks Qt afresh, so a screen plugged in or removed shows in the next answer. Other methods get a
 * not-implemented reply.
 */
#include "screen_retriever_plugin.h"

#include "plugin_registry.h"
#include "screen_retriever_channel.h"

#include <QCborArray>
#include <QCborMap>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace key = ScreenRetrieverChannel::key;

namespace {
QCborMap sizeMap(const QSize& s) { return {{key::width, s.width()}, {key::height, s.height()}}; }
QCborMap pointMap(const QPoint& p) { return {{key::x, p.x()}, {key::y, p.y()}}; }

// One screen in logical pixels: the whole of it, and the part that panels and docks leave free.
QCborMap displayMap(const QScreen& screen) {
    // With a 32-pixel panel along the top of a 1920x1080 screen at 0,0, visiblePosition is 0,32
    // and visibleSize 1920x1048.
    return {
        {key::name, screen.name()},
        {key::position, pointMap(screen.geometry().topLeft())},
        {key::size, sizeMap(screen.geometry().size())},
        {key::visiblePosition, pointMap(screen.availableGeometry().topLeft())},
        {key::visibleSize, sizeMap(screen.availableGeometry().size())},
        {key::scaleFactor, screen.devicePixelRatio()},
    };
}
} // namespace

void ScreenRetrieverPlugin::registerWith(PluginRegistrar& registrar) {
    // The registrar, as QObject parent, deletes the plug-in.
    new ScreenRetrieverPlugin(registrar.messenger(), &registrar);
}

ScreenRetrieverPlugin::ScreenRetrieverPlugin(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , channel_(messenger, ScreenRetrieverChannel::name) {
    channel_.setMethodCallHandler([](const MethodCall& call, const MethodChannel::Respond& respond) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        if (call.method == ScreenRetrieverChannel::method::getAllDisplays) {
            // The primary screen first.
            QCborArray displays;
            // Null when Qt has no screen; the answer is then an empty list, not an error.
            if (primary)
                displays.append(displayMap(*primary));
            // Qt's list holds the primary screen too, so the loop skips it to avoid a duplicate.
            const QList<QScreen*> screens = QGuiApplication::screens();
            for (const QScreen* screen : screens)
                if (screen != primary)
                    displays.append(displayMap(*screen));
            return respond(MethodResponse::success(QCborMap{{key::displays, displays}}));
        }
        if (call.method == ScreenRetrieverChannel::method::getCursorScreenPoint)
            return respond(MethodResponse::success(pointMap(QCursor::pos())));
        respond(MethodResponse::notImplemented());
    });
}
