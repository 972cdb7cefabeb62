/*
 * Chooses a tray backend by asking the session bus whether the watcher's name has an owner, then
 * forwards calls to it. Setters store each value before passing it on, so that use() can replay it
 * into a replacement. Signals are relayed through this object, so listeners stay connected across
 * the change, which happens at most once.
 */
#include "linux_tray.h"

#include "qt_tray_icon.h"
#include "status_notifier_item.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

std::unique_ptr<TrayBackend> createPlatformTrayBackend() {
    return std::make_unique<LinuxTray>();
}

LinuxTray::LinuxTray(QObject* parent)
    : TrayBackend(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a connection there is no bus interface to query and no watcher to wait for, so this
    // choice is final.
    if (!bus.isConnected()) {
        use(std::make_unique<QtTrayIcon>());
        return;
    }
    if (bus.interface()->isServiceRegistered(StatusNotifierItem::watcherService)) {
        usesStatusNotifier_ = true;
        use(std::make_unique<StatusNotifierItem>(bus));
        return;
    }
    use(std::make_unique<QtTrayIcon>());
    watcher_ = new QDBusServiceWatcher(StatusNotifierItem::watcherService, bus,
                                       QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this, &LinuxTray::watcherAppeared);
}

LinuxTray::~LinuxTray() = default;

void LinuxTray::watcherAppeared() {
    if (usesStatusNotifier_)
        return;
    // Once on the bus, the item stays there: it registers again with every new watcher.
    usesStatusNotifier_ = true;
    // This slot runs inside the watcher's own signal, so its deletion has to wait for the event
    // loop.
    watcher_->deleteLater();
    watcher_ = nullptr;
    use(std::make_unique<StatusNotifierItem>(QDBusConnection::sessionBus()));
}

void LinuxTray::use(std::unique_ptr<TrayBackend> item) {
    // The assignment destroys the previous item and, with it, its connections.
    item_ = std::move(item);
    connect(item_.get(), &TrayBackend::mouseDown, this, &TrayBackend::mouseDown);
    connect(item_.get(), &TrayBackend::mouseUp, this, &TrayBackend::mouseUp);
    connect(item_.get(), &TrayBackend::rightMouseDown, this, &TrayBackend::rightMouseDown);
    connect(item_.get(), &TrayBackend::rightMouseUp, this, &TrayBackend::rightMouseUp);
    connect(item_.get(), &TrayBackend::menuItemClicked, this, &TrayBackend::menuItemClicked);
    // Values never set are skipped. The menu goes first, since a QtTrayIcon may show itself on
    // getting an icon or title.
    if (menu_)
        item_->setMenu(*menu_);
    if (icon_)
        item_->setIcon(*icon_);
    if (title_)
        item_->setTitle(*title_);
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

// After a change to the StatusNotifierItem this is empty until a host activates the new item.
std::optional<QRect> LinuxTray::bounds() const {
    return item_->bounds();
}
