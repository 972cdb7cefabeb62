/*
 * Turns window requests into method calls on one channel, and two of the plug-in's events into
 * signals. The public methods funnel into query, for yes-or-no answers, or invoke, where only
 * completion matters; both let the channel's MethodError pass to the caller. No window state is
 * kept here, so each question goes to the plug-in anew. Sizes and positions are sent unscaled,
 * together with the device pixel ratio.
 */
#include "window_manager.h"

#include <QCborMap>

namespace {
// Shared by setSize and the minimum and maximum limits, so all three name their fields alike. 380
// x 600 at ratio 2 goes out as width 380, height 600 and devicePixelRatio 2.
QCborMap sizeArguments(QSizeF size, double devicePixelRatio) {
    return {{QStringLiteral("devicePixelRatio"), devicePixelRatio},
            {QStringLiteral("width"), size.width()},
            {QStringLiteral("height"), size.height()}};
}
} // namespace

WindowManager::WindowManager(BinaryMessenger& messenger)
    : channel_(messenger, QStringLiteral("window_manager")) {
    channel_.setMethodCallHandler([this](const MethodCall& call, const MethodChannel::Respond& respond) {
        // The plug-in calls just this one method; which event it was stands in the arguments under
        // eventName.
        if (call.method != QLatin1String("onEvent")) {
            respond(MethodResponse::notImplemented());
            return;
        }
        // Other window events (focus, move, resize…) are not used.
        const QString event = call.arguments.toMap().value(QLatin1String("eventName")).toString();
        if (event == QLatin1String("blur"))
            emit blurred();
        else if (event == QLatin1String("hide"))
            emit hidden();
        // Unused events are acknowledged as well, so the plug-in gets no error for a move or a
        // resize. A missing eventName reads as an empty text and ends here too.
        respond(MethodResponse::success());
    });
}

// g++ 12 mishandles non-trivial temporaries inside co_await expressions: arguments are named first.
QCoro::Task<bool> WindowManager::query(QString method) const {
    const QCborValue none(nullptr);
    const QCborValue answer = co_await channel_.call(method, none);
    // toBool gives false for a value that is not a CBOR bool, so a reply of another type reads as
    // no; only a failed call throws.
    co_return answer.toBool();
}

// An empty map is sent as null, which lets the callers write {} for a method without arguments.
QCoro::Task<> WindowManager::invoke(QString method, QCborMap arguments) const {
    const QCborValue value = arguments.isEmpty() ? QCborValue(nullptr) : QCborValue(arguments);
    co_await channel_.call(method, value);
}

// The wrappers from here on are plain functions, not coroutines: they return the task of invoke or
// query, whose by-value parameters live in its own coroutine frame until the answer comes.
QCoro::Task<> WindowManager::ensureInitialized() const { return invoke(QStringLiteral("ensureInitialized"), {}); }
QCoro::Task<> WindowManager::waitUntilReadyToShow() const { return invoke(QStringLiteral("waitUntilReadyToShow"), {}); }

QCoro::Task<> WindowManager::setTitleBarStyle(QString titleBarStyle, bool windowButtonVisibility) const {
    return invoke(QStringLiteral("setTitleBarStyle"), {{QStringLiteral("titleBarStyle"), titleBarStyle},
                                                       {QStringLiteral("windowButtonVisibility"), windowButtonVisibility}});
}

QCoro::Task<bool> WindowManager::isFullScreen() const { return query(QStringLiteral("isFullScreen")); }

QCoro::Task<> WindowManager::setFullScreen(bool isFullScreen) const {
    return invoke(QStringLiteral("setFullScreen"), {{QStringLiteral("isFullScreen"), isFullScreen}});
}

QCoro::Task<bool> WindowManager::isMaximized() const { return query(QStringLiteral("isMaximized")); }
QCoro::Task<> WindowManager::unmaximize() const { return invoke(QStringLiteral("unmaximize"), {}); }
QCoro::Task<bool> WindowManager::isMinimized() const { return query(QStringLiteral("isMinimized")); }
QCoro::Task<> WindowManager::restore() const { return invoke(QStringLiteral("restore"), {}); }

// setBounds serves both size and position, and the fields present tell them apart: x and y are
// left out here.
QCoro::Task<> WindowManager::setSize(QSizeF size, double devicePixelRatio) const {
    QCborMap args = sizeArguments(size, devicePixelRatio);
    args.insert(QStringLiteral("animate"), false);
    return invoke(QStringLiteral("setBounds"), args);
}

// The counterpart of setSize on the same plug-in method, with width and height left out.
QCoro::Task<> WindowManager::setPosition(QPointF position, double devicePixelRatio) const {
    return invoke(QStringLiteral("setBounds"), {{QStringLiteral("devicePixelRatio"), devicePixelRatio},
                                                {QStringLiteral("x"), position.x()},
                                                {QStringLiteral("y"), position.y()},
                                                {QStringLiteral("animate"), false}});
}

QCoro::Task<> WindowManager::setMinimumSize(QSizeF size, double devicePixelRatio) const {
    return invoke(QStringLiteral("setMinimumSize"), sizeArguments(size, devicePixelRatio));
}

QCoro::Task<> WindowManager::setMaximumSize(QSizeF size, double devicePixelRatio) const {
    return invoke(QStringLiteral("setMaximumSize"), sizeArguments(size, devicePixelRatio));
}

// The colour goes as four separate integers from 0 to 255: red at alpha 128 is sent as A 128, R
// 255, G 0, B 0.
QCoro::Task<> WindowManager::setBackgroundColor(QColor color) const {
    return invoke(QStringLiteral("setBackgroundColor"), {{QStringLiteral("backgroundColorA"), color.alpha()},
                                                         {QStringLiteral("backgroundColorR"), color.red()},
                                                         {QStringLiteral("backgroundColorG"), color.green()},
                                                         {QStringLiteral("backgroundColorB"), color.blue()}});
}

QCoro::Task<> WindowManager::setSkipTaskbar(bool isSkipTaskbar) const {
    return invoke(QStringLiteral("setSkipTaskbar"), {{QStringLiteral("isSkipTaskbar"), isSkipTaskbar}});
}

QCoro::Task<> WindowManager::setTitle(QString title) const {
    return invoke(QStringLiteral("setTitle"), {{QStringLiteral("title"), title}});
}

QCoro::Task<> WindowManager::setHasShadow(bool hasShadow) const {
    return invoke(QStringLiteral("setHasShadow"), {{QStringLiteral("hasShadow"), hasShadow}});
}

QCoro::Task<> WindowManager::show() const { return invoke(QStringLiteral("show"), {}); }
QCoro::Task<> WindowManager::hide() const { return invoke(QStringLiteral("hide"), {}); }
QCoro::Task<> WindowManager::focus() const { return invoke(QStringLiteral("focus"), {}); }
QCoro::Task<> WindowManager::startDragging() const { return invoke(QStringLiteral("startDragging"), {}); }
