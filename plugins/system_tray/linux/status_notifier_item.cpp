#include "status_notifier_item.h"

#include "dbus_menu.h"
#include "status_notifier_host_watch.h"
#include "tray_popup_menu.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcTray, "vantel.tray")

const QString itemPath = u"/StatusNotifierItem"_s;
const QString menuPath = u"/MenuBar"_s;

// Hosts report positions in the display's own pixels; the app places windows in logical ones.
// Qt keeps each screen's top-left corner where it is natively and scales what lies beyond it.
QPoint toLogical(QPoint native) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect logical = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        if (QRect(logical.topLeft(), logical.size() * ratio).contains(native))
            return logical.topLeft() + (QPointF(native - logical.topLeft()) / ratio).toPoint();
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    return (QPointF(native) / (primary ? primary->devicePixelRatio() : 1.0)).toPoint();
}

// A point on a screen as it is; a point off every screen (a host's mistake) is moved onto the work
// area of the screen with the pointer, so that the menu opened there is seen.
QPoint ontoAScreen(QPoint point) {
    if (QGuiApplication::screenAt(point))
        return point;
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return point;
    const QRect work = screen->availableGeometry();
    return QPoint(std::clamp(point.x(), work.left(), work.right()), std::clamp(point.y(), work.top(), work.bottom()));
}

// The icon's likely rectangle from a point on it, on a bar of `screen`: in a bar along the top or
// bottom, a square icon the bar's height tall; in a side bar, a tiny rectangle around the point.
QRect iconRectAround(QPoint point, const QScreen& screen) {
    const QRect full = screen.geometry();
    const QRect work = screen.availableGeometry();
    if (point.y() < work.top()) {
        const int size = work.top() - full.top();
        return QRect(point.x() - size / 2, full.top(), size, size);
    }
    if (point.y() > work.bottom()) {
        const int size = full.bottom() - work.bottom();
        return QRect(point.x() - size / 2, work.bottom() + 1, size, size);
    }
    return QRect(point.x() - 1, point.y() - 1, 2, 2);
}
} // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QObject* parent)
    : TrayBackend(parent)
    , bus_(std::move(bus))
    , menu_(new DBusMenu(this))
    , popupMenu_(new TrayPopupMenu(this))
    , hosts_(new StatusNotifierHostWatch(bus_, StatusNotifierHostWatch::FirstAnswer::Later, this)) {
    registerTrayDBusTypes();
    new StatusNotifierItemAdaptor(this);
    connect(menu_, &DBusMenu::clicked, this, &TrayBackend::menuItemClicked);
    connect(popupMenu_, &TrayPopupMenu::triggered, this, &TrayBackend::menuItemClicked);
    connect(hosts_, &StatusNotifierHostWatch::hostAvailableChanged, this, &TrayBackend::hostAvailableChanged);

    serviceName_ = bus_.baseService();
    // Fails where another item of this connection holds the paths: that one keeps them, and its
    // name, and is the only one the desktop is told of.
    exported_ = bus_.registerObject(itemPath, this, QDBusConnection::ExportAdaptors);
    if (exported_ && !bus_.registerObject(menuPath, menu_, QDBusConnection::ExportAdaptors)) {
        bus_.unregisterObject(itemPath);
        exported_ = false;
    }
    if (!exported_) {
        qCWarning(lcTray).noquote()
            << u"[StatusNotifierItem] cannot export the item on the session bus "
               u"(its paths are taken or the bus is gone): the desktop will not show it"_s;
        return;
    }
    const QString wellKnown = u"org.kde.StatusNotifierItem-%1-1"_s.arg(QCoreApplication::applicationPid());
    if (bus_.registerService(wellKnown))
        serviceName_ = wellKnown;

    // A watcher that starts (or restarts) later learns of the item again.
    connect(hosts_, &StatusNotifierHostWatch::watcherAppeared, this, [this] {
        if (announced_)
            registerWithWatcher();
    });
}

StatusNotifierItem::~StatusNotifierItem() {
    if (exported_) {
        bus_.unregisterObject(menuPath);
        bus_.unregisterObject(itemPath);
    }
    if (serviceName_ != bus_.baseService())
        bus_.unregisterService(serviceName_);
}

void StatusNotifierItem::announce() {
    if (exported_ && !std::exchange(announced_, true))
        registerWithWatcher();
}

void StatusNotifierItem::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        StatusNotifierHostWatch::watcherService, StatusNotifierHostWatch::watcherPath,
        StatusNotifierHostWatch::watcherService, u"RegisterStatusNotifierItem"_s);
    call << serviceName_;
    call.setAutoStartService(false);
    auto* reply = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusError error = finished->error();
        // Without a watcher the call fails (the name has no owner: nothing is started for it)
        // and the host watch tries again when one appears; any other refusal is told
        // once, however often the desktop restarts.
        const bool noWatcher = error.type() == QDBusError::ServiceUnknown ||
                               error.name() == u"org.freedesktop.DBus.Error.NameHasNoOwner"_s;
        if (error.isValid() && !noWatcher && !std::exchange(refusalLogged_, true))
            qCWarning(lcTray).noquote()
                << u"[StatusNotifierItem] the desktop's watcher refused the item: "_s + error.name() +
                       u": "_s + error.message();
    });
}

void StatusNotifierItem::setTitle(const QString& title) {
    title_ = title;
    emit titleChanged();
    announce();
}

void StatusNotifierItem::setIcon(const QImage& icon) {
    iconPixmaps_.clear();
    if (!icon.isNull())
        iconPixmaps_.append(toIconPixmap(icon));
    emit iconChanged();
    announce();
}

void StatusNotifierItem::setMenu(const QList<TrayMenuEntry>& entries) {
    menu_->setEntries(entries);
    popupMenu_->setEntries(entries);
}

void StatusNotifierItem::popUpMenu() {
    // Only a host that draws no menu asks for one (ContextMenu); it opens where that host was pressed.
    if (lastContextMenu_)
        popupMenu_->popup(*lastContextMenu_);
}

bool StatusNotifierItem::hostAvailable() const {
    return hosts_->hostAvailable();
}

std::optional<QRect> StatusNotifierItem::bounds() const {
    // Only a point on a bar (outside its screen's work area) tells where the icon is: some hosts
    // report one inside the icon (waybar) or (0, 0), which would put the panel anywhere.
    if (!lastActivation_)
        return std::nullopt;
    const QScreen* screen = QGuiApplication::screenAt(*lastActivation_);
    if (!screen || screen->availableGeometry().contains(*lastActivation_))
        return std::nullopt;
    return iconRectAround(*lastActivation_, *screen);
}

void StatusNotifierItem::activate(QPoint position) {
    // (0, 0) is what a host sends that knows no point, even where a bar covers that corner.
    lastActivation_ = position.isNull() ? std::nullopt : std::optional(toLogical(position));
    emit mouseDown();
}

void StatusNotifierItem::contextMenu(QPoint position) {
    lastContextMenu_ = ontoAScreen(toLogical(position));
    emit rightMouseDown();
}

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem* item)
    : QDBusAbstractAdaptor(item)
    , item_(item) {
    setAutoRelaySignals(false);
    connect(item, &StatusNotifierItem::titleChanged, this, [this] {
        emit NewTitle();
        emit NewToolTip();
        emit XAyatanaNewLabel(label(), labelGuide());
    });
    connect(item, &StatusNotifierItem::iconChanged, this, &StatusNotifierItemAdaptor::NewIcon);
}

SniToolTip StatusNotifierItemAdaptor::toolTip() const {
    SniToolTip tip;
    tip.title = item_->title();
    return tip;
}

QDBusObjectPath StatusNotifierItemAdaptor::menu() const {
    return QDBusObjectPath(menuPath);
}

void StatusNotifierItemAdaptor::Activate(int x, int y) {
    item_->activate(QPoint(x, y));
}

void StatusNotifierItemAdaptor::SecondaryActivate(int, int) {
    // A middle press does nothing.
}

void StatusNotifierItemAdaptor::ContextMenu(int x, int y) {
    item_->contextMenu(QPoint(x, y));
}

void StatusNotifierItemAdaptor::Scroll(int, const QString& orientation) {
    if (orientation.compare("vertical"_L1, Qt::CaseInsensitive) != 0 &&
        orientation.compare("horizontal"_L1, Qt::CaseInsensitive) != 0)
        item_->sendErrorReply(QDBusError::InvalidArgs,
                              u"Scroll orientation must be vertical or horizontal"_s);
    // Scrolling over the item does nothing.
}

void StatusNotifierItemAdaptor::ProvideXdgActivationToken(const QString&) {
    // The panel takes the focus itself when it opens.
}
