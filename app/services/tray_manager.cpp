#include "tray_manager.h"

#include "system_tray_channel.h"

#include <QCborArray>
#include <QCborMap>

using namespace Qt::StringLiterals;
namespace method = SystemTrayChannel::method;
namespace key = SystemTrayChannel::key;

namespace {
QCborMap menuItemMap(const TrayMenuItem& item) {
    QCborMap map;
    map.insert(key::id, item.id);
    if (item.type == TrayMenuItem::Type::Separator) {
        map.insert(key::type, SystemTrayChannel::separatorItem);
    } else {
        map.insert(key::type, SystemTrayChannel::normalItem);
        map.insert(key::label, item.label);
    }
    map.insert(key::disabled, item.disabled);
    return map;
}

bool isNumber(const QCborValue& value) {
    return value.isInteger() || value.isDouble();
}
} // namespace

TrayManager::TrayManager(BinaryMessenger& messenger)
    : channel_(messenger, SystemTrayChannel::name) {
    channel_.setMethodCallHandler([this](const MethodCall& call, const MethodChannel::Respond& respond) {
        respond(handleEvent(call));
    });
}

MethodResponse TrayManager::handleEvent(const MethodCall& call) {
    const QString& m = call.method;
    if (m == method::onTrayIconMouseDown)
        emit trayIconMouseDown();
    else if (m == method::onTrayIconMouseUp)
        emit trayIconMouseUp();
    else if (m == method::onTrayIconRightMouseDown)
        emit trayIconRightMouseDown();
    else if (m == method::onTrayIconRightMouseUp)
        emit trayIconRightMouseUp();
    else if (m == method::onTrayMenuItemClick) {
        const QCborValue id = call.arguments.toMap().value(key::id);
        if (!id.isInteger())
            return MethodResponse::error(u"bad-arguments"_s, u"onTrayMenuItemClick needs an integer id"_s);
        emit trayMenuItemClick(int(id.toInteger()));
    } else if (m == method::onTrayHostChanged) {
        const QCborValue available = call.arguments.toMap().value(key::available);
        if (!available.isBool())
            return MethodResponse::error(u"bad-arguments"_s, u"onTrayHostChanged needs a bool available"_s);
        emit trayHostChanged(available.toBool());
    } else
        return MethodResponse::notImplemented();
    return MethodResponse::success();
}

// g++ 12 mishandles non-trivial temporaries inside co_await expressions: arguments are named first.
QCoro::Task<> TrayManager::setTitle(QString title) const {
    QCborMap arguments;
    arguments.insert(key::title, title);
    const QString method = method::setTitle;
    co_await channel_.call(method, arguments);
}

QCoro::Task<> TrayManager::setIcon(QString iconPath) const {
    QCborMap arguments;
    arguments.insert(key::iconPath, iconPath);
    arguments.insert(key::isTemplate, false);
    arguments.insert(key::iconPosition, SystemTrayChannel::iconLeft);
    const QString method = method::setIcon;
    co_await channel_.call(method, arguments);
}

QCoro::Task<> TrayManager::setContextMenu(QList<TrayMenuItem> items) const {
    QCborArray list;
    for (const TrayMenuItem& item : items)
        list.append(menuItemMap(item));
    QCborMap menu;
    menu.insert(key::items, list);
    QCborMap arguments;
    arguments.insert(key::menu, menu);
    const QString method = method::setContextMenu;
    co_await channel_.call(method, arguments);
}

QCoro::Task<> TrayManager::popUpContextMenu() const {
    const QString method = method::popUpContextMenu;
    const QCborValue none(nullptr);
    co_await channel_.call(method, none);
}

QCoro::Task<std::optional<QRectF>> TrayManager::getBounds(double devicePixelRatio) const {
    QCborMap arguments;
    arguments.insert(key::devicePixelRatio, devicePixelRatio);
    const QString method = method::getBounds;
    const QCborValue answer = co_await channel_.call(method, arguments);
    if (answer.isNull() || answer.isUndefined())
        co_return std::nullopt;
    const QCborMap rect = answer.toMap();
    const QCborValue x = rect.value(key::x), y = rect.value(key::y);
    const QCborValue width = rect.value(key::width), height = rect.value(key::height);
    if (!isNumber(x) || !isNumber(y) || !isNumber(width) || !isNumber(height))
        throw MethodError(u"bad-reply"_s, u"getBounds answered no rectangle"_s);
    co_return QRectF(x.toDouble(), y.toDouble(), width.toDouble(), height.toDouble());
}

QCoro::Task<std::optional<bool>> TrayManager::isHostAvailable() const {
    const QString method = method::isHostAvailable;
    const QCborValue none(nullptr);
    const MethodResponse answer = co_await channel_.invokeMethod(method, none);
    // A tray that cannot tell (an older plug-in, a failed query) is taken at its word: no answer.
    if (answer.isSuccess() && answer.value.isBool())
        co_return answer.value.toBool();
    co_return std::nullopt;
}
