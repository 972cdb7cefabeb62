/*
 * Keeps one current tray item, passes calls to it and its signals outward, and swaps it when the
 * status notifier host comes or goes. The setters store what they pass on, so that use() can
 * replay it to a new item. The constructor ends in follow(), which fills item_; the forwarding
 * methods rely on that.
 */
#include "linux_tray.h"

#include "qt_tray_icon.h"
#include "status_notifier_host_watch.h"
#include "status_notifier_item.h"

#include <QDBusConnection>

std::unique_ptr<TrayBackend> createPlatformTrayBackend() {
    return std::make_unique<LinuxTray>();
}

LinuxTray::LinuxTray(QObject* parent)
    : TrayBackend(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // Waits for the first answer, so that follow() picks the right kind of item at once.
        // Without a bus sniHosts_ stays null and Qt's icon is used.
        sniHosts_ = new StatusNotifierHostWatch(bus, StatusNotifierHostWatch::FirstAnswer::Now, this);
        connect(sniHosts_, &StatusNotifierHostWatch::hostAvailableChanged, this, &LinuxTray::follow);
    }
    follow();
}

LinuxTray::~LinuxTray() = default;

void LinuxTray::follow() {
    const bool statusNotifier = sniHosts_ && sniHosts_->hostAvailable();
    if (!item_ || statusNotifier != usesStatusNotifier_) {
        // Set before use(), which reads it to decide on the host connection.
        usesStatusNotifier_ = statusNotifier;
        // The old item goes first: Qt's tray icon would otherwise pick the D-Bus host too.
        item_.reset();
        if (statusNotifier)
            use(std::make_unique<StatusNotifierItem>(QDBusConnection::sessionBus()));
        else
            use(std::make_unique<QtTrayIcon>());
    }
    reportHost();
}

void LinuxTray::use(std::unique_ptr<TrayBackend> item) {
    item_ = std::move(item);
    connect(item_.get(), &TrayBackend::mouseDown, this, &TrayBackend::mouseDown);
    connect(item_.get(), &TrayBackend::mouseUp, this, &TrayBackend::mouseUp);
    connect(item_.get(), &TrayBackend::rightMouseDown, this, &TrayBackend::rightMouseDown);
    connect(item_.get(), &TrayBackend::rightMouseUp, this, &TrayBackend::rightMouseUp);
    connect(item_.get(), &TrayBackend::menuItemClicked, this, &TrayBackend::menuItemClicked);
    // The StatusNotifierItem's host is followed above; only the XEmbed tray is the item's to tell.
    if (!usesStatusNotifier_)
        connect(item_.get(), &TrayBackend::hostAvailableChanged, this, &LinuxTray::reportHost);
    // The menu goes first: a StatusNotifierItem announces itself on its first icon or title and
    // has its menu by then.
    if (menu_)
        item_->setMenu(*menu_);
    if (icon_)
        item_->setIcon(*icon_);
    if (title_)
        item_->setTitle(*title_);
}

void LinuxTray::reportHost() {
    const bool available = hostAvailable();
    // Moving from one available tray to another compares true with true and emits nothing.
    if (available != std::exchange(reportedHost_, available))
        emit hostAvailableChanged(available);
}

bool LinuxTray::hostAvailable() const {
    // A new StatusNotifierItem asks for its host asynchronously and would still answer no here, so
    // it is not asked.
    return usesStatusNotifier_ || item_->hostAvailable();
}

void LinuxTray::setTitle(const QString& title) {
    title_ = title;
    item_->setTitle(title);
}

void LinuxTray::setIcon(const QImage& icon) {
    icon_ = icon;
    item_->setIcon(icon);
}

void LinuxTray::setMenu(const QList<TrayMenuEntry>& entries) {
    menu_ = entries;
    item_->setMenu(entries);
}

void LinuxTray::popUpMenu() {
    item_->popUpMenu();
}

std::optional<QRect> LinuxTray::bounds() const {
    return item_->bounds();
}
