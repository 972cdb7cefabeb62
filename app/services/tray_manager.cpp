/*
 * Speaks the tray plug-in's protocol in both directions. Outgoing calls carry a CBOR map, or null
 * where there are no arguments, and await the channel's answer. Incoming events pass through one
 * handler, which emits the matching signal and then answers the plug-in, so directly connected
 * slots run before that answer is sent.
 */
#include "tray_manager.h"

#include <QCborArray>
#include <QCborMap>

using namespace Qt::StringLiterals;

namespace {
// Id and disabled go with both kinds, a label only with a normal item. Id 1 with the label Open
// becomes {id: 1, type: normal, label: Open, disabled: false}.
QCborMap menuItemMap(const TrayMenuItem& item) {
    QCborMap map;
    map.insert(u"id"_s, item.id);
    if (item.type == TrayMenuItem::Type::Separator) {
        map.insert(u"type"_s, u"separator"_s);
    } else {
        map.insert(u"type"_s, u"normal"_s);
        map.insert(u"label"_s, item.label);
    }
    map.insert(u"disabled"_s, item.disabled);
    return map;
}

bool isNumber(const QCborValue& value) {
    return value.isInteger() || value.isDouble();
}
} // namespace

TrayManager::TrayManager(BinaryMessenger& messenger)
    : channel_(messenger, u"tray_manager"_s) {
    channel_.setMethodCallHandler([this](const MethodCall& call, const MethodChannel::Respond& respond) {
        respond(handleEvent(call));
    });
}

// Emits at most one signal per call. Arguments are checked before the emit, so a malformed event
// reaches no slot and is answered with bad-arguments; an unknown method is answered with
// notImplemented.
MethodResponse TrayManager::handleEvent(const MethodCall& call) {
    const QString& m = call.method;
    if (m == "onTrayIconMouseDown"_L1)
        emit trayIconMouseDown();
    else if (m == "onTrayIconMouseUp"_L1)
        emit trayIconMouseUp();
    else if (m == "onTrayIconRightMouseDown"_L1)
        emit trayIconRightMouseDown();
    else if (m == "onTrayIconRightMouseUp"_L1)
        emit trayIconRightMouseUp();
    else if (m == "onTrayMenuItemClick"_L1) {
        const QCborValue id = call.arguments.toMap().value("id"_L1);
        // The test is on the CBOR type, not the value: a double 3.0 is refused as well.
        if (!id.isInteger())
            return MethodResponse::error(u"bad-arguments"_s, u"onTrayMenuItemClick needs an integer id"_s);
        emit trayMenuItemClick(int(id.toInteger()));
    } else if (m == "onTrayHostChanged"_L1) {
        const QCborValue available = call.arguments.toMap().value("available"_L1);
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
    arguments.insert(u"title"_s, title);
    const QString method = u"setTitle"_s;
    co_await channel_.call(method, arguments);
}

QCoro::Task<> TrayManager::setIcon(QString iconPath) const {
    QCborMap arguments;
    arguments.insert(u"iconPath"_s, iconPath);
    arguments.insert(u"isTemplate"_s, false);
    arguments.insert(u"iconPosition"_s, u"left"_s);
    const QString method = u"setIcon"_s;
    co_await channel_.call(method, arguments);
}

// The list is wrapped twice: the arguments hold menu, and menu holds items in the order given.
QCoro::Task<> TrayManager::setContextMenu(QList<TrayMenuItem> items) const {
    QCborArray list;
    for (const TrayMenuItem& item : items)
        list.append(menuItemMap(item));
    QCborMap menu;
    menu.insert(u"items"_s, list);
    QCborMap arguments;
    arguments.insert(u"menu"_s, menu);
    const QString method = u"setContextMenu"_s;
    co_await channel_.call(method, arguments);
}

QCoro::Task<> TrayManager::popUpContextMenu() const {
    const QString method = u"popUpContextMenu"_s;
    // An explicit CBOR null stands for no arguments; a default-constructed QCborValue would be
    // undefined instead.
    const QCborValue none(nullptr);
    co_await channel_.call(method, none);
}

QCoro::Task<std::optional<QRectF>> TrayManager::getBounds(double devicePixelRatio) const {
    QCborMap arguments;
    arguments.insert(u"devicePixelRatio"_s, devicePixelRatio);
    const QString method = u"getBounds"_s;
    const QCborValue answer = co_await channel_.call(method, arguments);
    // Null or undefined is the tray's way to say that it cannot tell. Any other reply must be a
    // full rectangle: x, y and width without height is an error, not an empty answer.
    if (answer.isNull() || answer.isUndefined())
        co_return std::nullopt;
    const QCborMap rect = answer.toMap();
    const QCborValue x = rect.value("x"_L1), y = rect.value("y"_L1);
    const QCborValue width = rect.value("width"_L1), height = rect.value("height"_L1);
    if (!isNumber(x) || !isNumber(y) || !isNumber(width) || !isNumber(height))
        throw MethodError(u"bad-reply"_s, u"getBounds answered no rectangle"_s);
    co_return QRectF(x.toDouble(), y.toDouble(), width.toDouble(), height.toDouble());
}

QCoro::Task<std::optional<bool>> TrayManager::isHostAvailable() const {
    const QString method = u"isHostAvailable"_s;
    const QCborValue none(nullptr);
    // invokeMethod hands back the response itself, where call throws on failure, so an error can
    // be read here as no answer.
    const MethodResponse answer = co_await channel_.invokeMethod(method, none);
    // A tray that cannot tell (an older plug-in, a failed query) is taken at its word: no answer.
    if (answer.isSuccess() && answer.value.isBool())
        co_return answer.value.toBool();
    co_return std::nullopt;
}
