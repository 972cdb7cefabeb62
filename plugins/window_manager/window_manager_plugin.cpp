#include "window_manager_plugin.h"

#include "plugin_registry.h"
#include "position_request.h"
#include "taskbar_hint.h"

#include <QCborMap>
#include <QGuiApplication>
#include <QQuickWindow>

namespace {
const QString channelName = QStringLiteral("window_manager");

double number(const QCborMap& args, const char* key) { return args.value(QLatin1String(key)).toDouble(); }
} // namespace

void WindowManagerPlugin::registerWith(PluginRegistrar& registrar) {
    new WindowManagerPlugin(registrar.messenger(), registrar.window(), &registrar);
}

WindowManagerPlugin::WindowManagerPlugin(BinaryMessenger& messenger, QQuickWindow* window, QObject* parent)
    : QObject(parent)
    , channel_(messenger, channelName)
    , window_(window) {
    channel_.setMethodCallHandler([this](const MethodCall& call, const MethodChannel::Respond& respond) {
        respond(handle(call));
    });
    connect(window, &QWindow::activeChanged, this, &WindowManagerPlugin::reportFocus);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WindowManagerPlugin::reportFocus);
    // A window closed by the window manager goes without losing the focus first.
    connect(window, &QWindow::visibleChanged, this, &WindowManagerPlugin::reportFocus);
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            emitEvent(QStringLiteral("hide"));
    });
    window->installEventFilter(this);
}

bool WindowManagerPlugin::eventFilter(QObject* watched, QEvent* event) {
    // The pointer comes back to the window when the window manager lets go of it.
    if (systemMove_ && watched == window_ &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        systemMove_ = false;
        // Not every window manager gives the focus back after a move; the panel had it before.
        if (!window_->isActive())
            window_->requestActivate();
    }
    return false;
}

void WindowManagerPlugin::reportFocus() {
    if (!window_)
        return;
    const bool active = window_->isVisible() && window_->isActive();
    if (active)
        systemMove_ = false;
    // While the window manager moves the window it holds the keyboard, and the window
    // loses the focus until the move ends: that is no blur.
    if (!active && systemMove_)
        return;
    // A popup of this program (the tray's menu) holds the focus only while it is open: the window
    // has not lost it to another program, and gets it back or loses it when the popup closes.
    const QWindow* focus = QGuiApplication::focusWindow();
    if (!active && focus && focus->type() == Qt::Popup)
        return;
    if (active == reportedActive_)
        return;
    reportedActive_ = active;
    emitEvent(active ? QStringLiteral("focus") : QStringLiteral("blur"));
}

void WindowManagerPlugin::emitEvent(const QString& name) {
    // Fire and forget: the app may not listen.
    channel_.invokeMethod(QStringLiteral("onEvent"), QCborMap{{QStringLiteral("eventName"), name}});
}

void WindowManagerPlugin::setFlag(Qt::WindowType flag, bool on) {
    Qt::WindowFlags flags = window_->flags();
    if (flags.testFlag(flag) != on)
        window_->setFlags(flags.setFlag(flag, on));
}

void WindowManagerPlugin::setSkipTaskbar(bool skip) {
    skipTaskbar_ = skip;
    // Window managers read a window's type again when it changes; a shown window's taskbar
    // entry is asked of the window manager, a hidden one's is set at the next show. (Qt gives a
    // tool window an owner only when it maps it: a shown window keeps the one it has until then.
    // Mapping it again here instead would cost the focus on some window managers.)
    setFlag(Qt::Tool, skip);
    if (window_->isVisible())
        setTaskbarHint(*window_, skip);
}

MethodResponse WindowManagerPlugin::handle(const MethodCall& call) {
    if (!window_)
        return MethodResponse::error(QStringLiteral("no-window"), QStringLiteral("The window is gone"));
    QQuickWindow& w = *window_;
    const QCborMap args = call.arguments.toMap();
    const QString& m = call.method;

    if (m == QLatin1String("ensureInitialized") || m == QLatin1String("waitUntilReadyToShow"))
        return MethodResponse::success();
    if (m == QLatin1String("setTitleBarStyle")) {
        // A hidden title bar with no window buttons: the panel draws everything itself.
        setFlag(Qt::FramelessWindowHint, args.value(QLatin1String("titleBarStyle")).toString() == QLatin1String("hidden"));
        return MethodResponse::success();
    }
    if (m == QLatin1String("isFullScreen"))
        return MethodResponse::success(w.visibility() == QWindow::FullScreen);
    if (m == QLatin1String("setFullScreen")) {
        if (args.value(QLatin1String("isFullScreen")).toBool())
            w.showFullScreen();
        else if (w.visibility() == QWindow::FullScreen)
            w.setWindowStates(Qt::WindowNoState);
        return MethodResponse::success();
    }
    if (m == QLatin1String("isMaximized"))
        return MethodResponse::success(w.windowStates().testFlag(Qt::WindowMaximized));
    if (m == QLatin1String("unmaximize")) {
        w.setWindowStates(w.windowStates() & ~Qt::WindowMaximized);
        return MethodResponse::success();
    }
    if (m == QLatin1String("isMinimized"))
        return MethodResponse::success(w.windowStates().testFlag(Qt::WindowMinimized));
    if (m == QLatin1String("restore")) {
        w.setWindowStates(w.windowStates() & ~Qt::WindowMinimized);
        return MethodResponse::success();
    }
    if (m == QLatin1String("setBounds")) {
        // Sizes and positions are logical pixels; either pair may be missing.
        if (args.contains(QLatin1String("width")) && args.contains(QLatin1String("height")))
            w.resize(qRound(number(args, "width")), qRound(number(args, "height")));
        if (args.contains(QLatin1String("x")) && args.contains(QLatin1String("y"))) {
            w.setPosition(qRound(number(args, "x")), qRound(number(args, "y")));
            requestPosition(w);
        }
        return MethodResponse::success();
    }
    if (m == QLatin1String("setMinimumSize")) {
        w.setMinimumSize(QSize(qRound(number(args, "width")), qRound(number(args, "height"))));
        return MethodResponse::success();
    }
    if (m == QLatin1String("setMaximumSize")) {
        w.setMaximumSize(QSize(qRound(number(args, "width")), qRound(number(args, "height"))));
        return MethodResponse::success();
    }
    if (m == QLatin1String("setBackgroundColor")) {
        w.setColor(QColor(int(args.value(QLatin1String("backgroundColorR")).toInteger()),
                          int(args.value(QLatin1String("backgroundColorG")).toInteger()),
                          int(args.value(QLatin1String("backgroundColorB")).toInteger()),
                          int(args.value(QLatin1String("backgroundColorA")).toInteger())));
        return MethodResponse::success();
    }
    if (m == QLatin1String("setSkipTaskbar")) {
        // On X11 also marked for the taskbar and pager at every show.
        setSkipTaskbar(args.value(QLatin1String("isSkipTaskbar")).toBool());
        return MethodResponse::success();
    }
    if (m == QLatin1String("setTitle")) {
        w.setTitle(args.value(QLatin1String("title")).toString());
        return MethodResponse::success();
    }
    if (m == QLatin1String("setHasShadow")) {
        // The desktop's compositor draws window shadows on Linux; the flag is kept for the query.
        hasShadow_ = args.value(QLatin1String("hasShadow")).toBool();
        return MethodResponse::success();
    }
    if (m == QLatin1String("hasShadow"))
        return MethodResponse::success(hasShadow_);
    if (m == QLatin1String("isVisible"))
        return MethodResponse::success(w.isVisible());
    if (m == QLatin1String("show")) {
        if (w.windowStates().testFlag(Qt::WindowMinimized))
            w.setWindowStates(w.windowStates() & ~Qt::WindowMinimized);
        setTaskbarHint(w, skipTaskbar_);
        w.show();
        w.raise();
        w.requestActivate();
        requestPosition(w);
        return MethodResponse::success();
    }
    if (m == QLatin1String("hide")) {
        w.hide();
        return MethodResponse::success();
    }
    if (m == QLatin1String("focus")) {
        w.raise();
        w.requestActivate();
        return MethodResponse::success();
    }
    if (m == QLatin1String("startDragging")) {
        systemMove_ = w.startSystemMove();
        if (!systemMove_)
            return MethodResponse::error(QStringLiteral("drag-failed"), QStringLiteral("The window system refused the move"));
        return MethodResponse::success();
    }
    if (m == QLatin1String("getBounds")) {
        const QRect g = w.geometry();
        return MethodResponse::success(QCborMap{{QStringLiteral("x"), g.x()},
                                                {QStringLiteral("y"), g.y()},
                                                {QStringLiteral("width"), g.width()},
                                                {QStringLiteral("height"), g.height()}});
    }
    return MethodResponse::notImplemented();
}
