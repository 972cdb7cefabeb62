/*
 * Turns method calls from the app into calls on the platform's tray backend, and the backend's
 * signals into method calls back to the app. Requests pass through one dispatcher, which checks
 * the CBOR arguments of the setters before the backend sees them and returns the response to send.
 * The last title, icon bytes and menu handed over are kept, so a setter that repeats its value
 * succeeds without touching the backend.
 */
#include "system_tray_plugin.h"

#include "plugin_registry.h"
#include "system_tray_channel.h"

#include <QCborArray>
#include <QCborMap>
#include <QFile>

using namespace Qt::StringLiterals;
namespace method = SystemTrayChannel::method;
namespace key = SystemTrayChannel::key;

namespace {
MethodResponse badArguments(const QString& message) {
    return MethodResponse::error(u"bad-arguments"_s, message);
}

// Nothing is returned for a malformed item. A missing type counts as a normal item, a missing
// label as empty text and a missing disabled flag as enabled.
std::optional<TrayMenuEntry> menuEntry(const QCborValue& value) {
    if (!value.isMap())
        return std::nullopt;
    const QCborMap item = value.toMap();
    const QCborValue id = item.value(key::id);
    const QCborValue type = item.value(key::type);
    const QCborValue label = item.value(key::label);
    const QCborValue disabled = item.value(key::disabled);
    // The round trip through int refuses ids that would be cut short: with a 32-bit int,
    // 2147483648 comes back as -2147483648 and fails the comparison.
    if (!id.isInteger() || id.toInteger() != int(id.toInteger()))
        return std::nullopt;
    if (!type.isUndefined() && type != QCborValue(SystemTrayChannel::normalItem) && type != QCborValue(SystemTrayChannel::separatorItem))
        return std::nullopt;
    if (!label.isUndefined() && !label.isString())
        return std::nullopt;
    if (!disabled.isUndefined() && !disabled.isBool())
        return std::nullopt;
    TrayMenuEntry entry;
    entry.id = int(id.toInteger());
    entry.separator = type == QCborValue(SystemTrayChannel::separatorItem);
    // A separator loses its label and is never enabled, whatever was sent, so two separators with
    // the same id do not differ by ignored fields.
    entry.label = entry.separator ? QString() : label.toString();
    entry.enabled = !entry.separator && !disabled.toBool();
    return entry;
}
} // namespace

void SystemTrayPlugin::registerWith(PluginRegistrar& registrar) {
    // The registrar becomes the QObject parent and deletes the plug-in; no other pointer to it is
    // kept here.
    new SystemTrayPlugin(registrar.messenger(), createPlatformTrayBackend(), &registrar);
}

SystemTrayPlugin::SystemTrayPlugin(BinaryMessenger& messenger, std::unique_ptr<TrayBackend> backend,
                                   QObject* parent)
    : QObject(parent)
    , channel_(messenger, SystemTrayChannel::name)
    , backend_(std::move(backend)) {
    // The handler answers before it returns, so each call gets exactly one response.
    channel_.setMethodCallHandler(
        [this](const MethodCall& call, const MethodChannel::Respond& respond) { respond(handle(call)); });
    connect(backend_.get(), &TrayBackend::mouseDown, this, [this] { emitEvent(method::onTrayIconMouseDown); });
    connect(backend_.get(), &TrayBackend::mouseUp, this, [this] { emitEvent(method::onTrayIconMouseUp); });
    connect(backend_.get(), &TrayBackend::rightMouseDown, this,
            [this] { emitEvent(method::onTrayIconRightMouseDown); });
    connect(backend_.get(), &TrayBackend::rightMouseUp, this,
            [this] { emitEvent(method::onTrayIconRightMouseUp); });
    // The id is the one the app gave the item in setContextMenu, which is how it recognises the
    // click.
    connect(backend_.get(), &TrayBackend::menuItemClicked, this, [this](int id) {
        emitEvent(method::onTrayMenuItemClick, QCborMap{{key::id, id}});
    });
    connect(backend_.get(), &TrayBackend::hostAvailableChanged, this, [this](bool available) {
        emitEvent(method::onTrayHostChanged, QCborMap{{key::available, available}});
    });
}

SystemTrayPlugin::~SystemTrayPlugin() = default;

void SystemTrayPlugin::emitEvent(const QString& method, const QCborValue& arguments) {
    // Fire and forget: the app may not listen yet.
    channel_.invokeMethod(method, arguments);
}

MethodResponse SystemTrayPlugin::handle(const MethodCall& call) {
    const QString& m = call.method;
    // Arguments that are not a map become an empty one, so the setters below find their keys
    // undefined and answer bad-arguments.
    const QCborMap args = call.arguments.toMap();
    if (m == method::setTitle) {
        const QCborValue title = args.value(key::title);
        if (!title.isString())
            return badArguments(u"setTitle needs a text title"_s);
        // The flag lets the first title through even when it is empty, since title_ starts out
        // empty as well.
        if (!hasTitle_ || title_ != title.toString()) {
            title_ = title.toString();
            hasTitle_ = true;
            backend_->setTitle(title_);
        }
        return MethodResponse::success();
    }
    if (m == method::setIcon)
        return setIcon(args);
    if (m == method::setContextMenu)
        return setContextMenu(args);
    if (m == method::popUpContextMenu) {
        backend_->popUpMenu();
        return MethodResponse::success();
    }
    if (m == method::isHostAvailable)
        return MethodResponse::success(backend_->hostAvailable());
    if (m == method::getBounds) {
        // Qt already answers in logical pixels, whatever the device pixel ratio.
        const std::optional<QRect> bounds = backend_->bounds();
        // Success without a value tells the app that the position is unknown, which is not an
        // error.
        if (!bounds)
            return MethodResponse::success();
        return MethodResponse::success(QCborMap{{key::x, bounds->x()},
                                                {key::y, bounds->y()},
                                                {key::width, bounds->width()},
                                                {key::height, bounds->height()}});
    }
    return MethodResponse::notImplemented();
}

MethodResponse SystemTrayPlugin::setIcon(const QCborMap& args) {
    const QCborValue path = args.value(key::iconPath);
    if (!path.isString() || path.toString().isEmpty())
        return badArguments(u"setIcon needs an iconPath"_s);
    QFile file(path.toString());
    if (!file.open(QIODevice::ReadOnly))
        return MethodResponse::error(u"icon-unreadable"_s,
                                     u"Cannot read %1: %2"_s.arg(path.toString(), file.errorString()));
    const QByteArray bytes = file.readAll();
    // The same picture again (at every start the file is rewritten) is not sent again.
    if (!iconBytes_.isNull() && bytes == iconBytes_)
        return MethodResponse::success();
    QImage image;
    if (!image.loadFromData(bytes))
        return MethodResponse::error(u"bad-icon"_s, u"%1 is not an image"_s.arg(path.toString()));
    // Remembered only once the image has decoded: after a bad file the earlier icon stays, and the
    // same path can be tried again. The comparison is by content, so another path with equal bytes
    // changes nothing.
    iconBytes_ = bytes;
    backend_->setIcon(image);
    return MethodResponse::success();
}

// All or nothing: the entries are gathered in a local list, and one bad item rejects the call
// while the current menu stays in place.
MethodResponse SystemTrayPlugin::setContextMenu(const QCborMap& args) {
    const QCborValue items = args.value(key::menu).toMap().value(key::items);
    if (!items.isArray())
        return badArguments(u"setContextMenu needs menu.items"_s);
    QList<TrayMenuEntry> entries;
    for (const QCborValue& value : items.toArray()) {
        const std::optional<TrayMenuEntry> entry = menuEntry(value);
        if (!entry)
            return badArguments(u"Each menu item needs an integer id, a type and a text label"_s);
        entries.append(*entry);
    }
    // Without the flag a first, empty menu would equal the initial menu_ and never reach the
    // backend.
    if (!hasMenu_ || entries != menu_) {
        menu_ = entries;
        hasMenu_ = true;
        backend_->setMenu(menu_);
    }
    return MethodResponse::success();
}
