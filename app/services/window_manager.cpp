#include "window_manager.h"

#include "window_manager_channel.h"

#include <QCborMap>

namespace method = WindowManagerChannel::method;
namespace key = WindowManagerChannel::key;

namespace {
QCborMap sizeArguments(QSizeF size, double devicePixelRatio) {
    return {{key::devicePixelRatio, devicePixelRatio},
            {key::width, size.width()},
            {key::height, size.height()}};
}
} // namespace

WindowManager::WindowManager(BinaryMessenger& messenger)
    : channel_(messenger, WindowManagerChannel::name) {
    channel_.setMethodCallHandler([this](const MethodCall& call, const MethodChannel::Respond& respond) {
        if (call.method != method::onEvent) {
            respond(MethodResponse::notImplemented());
            return;
        }
        // Other window events (focus, move, resize…) are not used.
        const QString event = call.arguments.toMap().value(key::eventName).toString();
        if (event == WindowManagerChannel::event::blur)
            emit blurred();
        else if (event == WindowManagerChannel::event::hide)
            emit hidden();
        respond(MethodResponse::success());
    });
}

// g++ 12 mishandles non-trivial temporaries inside co_await expressions: arguments are named first.
QCoro::Task<bool> WindowManager::query(QString method) const {
    const QCborValue none(nullptr);
    const QCborValue answer = co_await channel_.call(method, none);
    co_return answer.toBool();
}

QCoro::Task<> WindowManager::invoke(QString method, QCborMap arguments) const {
    const QCborValue value = arguments.isEmpty() ? QCborValue(nullptr) : QCborValue(arguments);
    co_await channel_.call(method, value);
}

QCoro::Task<> WindowManager::ensureInitialized() const { return invoke(method::ensureInitialized, {}); }
QCoro::Task<> WindowManager::waitUntilReadyToShow() const { return invoke(method::waitUntilReadyToShow, {}); }

QCoro::Task<> WindowManager::setTitleBarStyle(QString titleBarStyle, bool windowButtonVisibility) const {
    return invoke(method::setTitleBarStyle, {{key::titleBarStyle, titleBarStyle},
                                                       {key::windowButtonVisibility, windowButtonVisibility}});
}

QCoro::Task<bool> WindowManager::isFullScreen() const { return query(method::isFullScreen); }

QCoro::Task<> WindowManager::setFullScreen(bool isFullScreen) const {
    return invoke(method::setFullScreen, {{key::isFullScreen, isFullScreen}});
}

QCoro::Task<bool> WindowManager::isMaximized() const { return query(method::isMaximized); }
QCoro::Task<> WindowManager::unmaximize() const { return invoke(method::unmaximize, {}); }
QCoro::Task<bool> WindowManager::isMinimized() const { return query(method::isMinimized); }
QCoro::Task<> WindowManager::restore() const { return invoke(method::restore, {}); }

QCoro::Task<> WindowManager::setSize(QSizeF size, double devicePixelRatio) const {
    QCborMap args = sizeArguments(size, devicePixelRatio);
    args.insert(key::animate, false);
    return invoke(method::setBounds, args);
}

QCoro::Task<> WindowManager::setPosition(QPointF position, double devicePixelRatio) const {
    return invoke(method::setBounds, {{key::devicePixelRatio, devicePixelRatio},
                                                {key::x, position.x()},
                                                {key::y, position.y()},
                                                {key::animate, false}});
}

QCoro::Task<> WindowManager::setMinimumSize(QSizeF size, double devicePixelRatio) const {
    return invoke(method::setMinimumSize, sizeArguments(size, devicePixelRatio));
}

QCoro::Task<> WindowManager::setMaximumSize(QSizeF size, double devicePixelRatio) const {
    return invoke(method::setMaximumSize, sizeArguments(size, devicePixelRatio));
}

QCoro::Task<> WindowManager::setBackgroundColor(QColor color) const {
    return invoke(method::setBackgroundColor, {{key::backgroundColorA, color.alpha()},
                                                         {key::backgroundColorR, color.red()},
                                                         {key::backgroundColorG, color.green()},
                                                         {key::backgroundColorB, color.blue()}});
}

QCoro::Task<> WindowManager::setSkipTaskbar(bool isSkipTaskbar) const {
    return invoke(method::setSkipTaskbar, {{key::isSkipTaskbar, isSkipTaskbar}});
}

QCoro::Task<> WindowManager::setTitle(QString title) const {
    return invoke(method::setTitle, {{key::title, title}});
}

QCoro::Task<> WindowManager::setHasShadow(bool hasShadow) const {
    return invoke(method::setHasShadow, {{key::hasShadow, hasShadow}});
}

QCoro::Task<> WindowManager::show() const { return invoke(method::show, {}); }
QCoro::Task<> WindowManager::hide() const { return invoke(method::hide, {}); }
QCoro::Task<> WindowManager::focus() const { return invoke(method::focus, {}); }
QCoro::Task<> WindowManager::startDragging() const { return invoke(method::startDragging, {}); }
