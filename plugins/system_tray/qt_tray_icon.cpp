#include "qt_tray_icon.h"

#include "title_icon_engine.h"
#include "tray_embedding.h"
#include "tray_popup_menu.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// The height trays are designed around; the width follows from the title.
constexpr int slotHeight = 22;
// A tray docks an icon within a few frames; one that has not after this never will.
constexpr auto dockCheckDelay = std::chrono::milliseconds(1500);
// Then the icon asks again, a few times, for trays that lose a request while they settle.
constexpr int maxRedocks = 3;
} // namespace

QtTrayIcon::QtTrayIcon(QObject* parent)
    : TrayBackend(parent)
    , menu_(new TrayPopupMenu(this))
    // Asking for the tray once also makes the X11 integration follow its manager.
    , hostAvailable_(QSystemTrayIcon::isSystemTrayAvailable()) {
    connect(menu_, &TrayPopupMenu::triggered, this, &TrayBackend::menuItemClicked);
    dockCheck_.setSingleShot(true);
    dockCheck_.setInterval(dockCheckDelay);
    connect(&dockCheck_, &QTimer::timeout, this, &QtTrayIcon::checkDocked);
    connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
        case QSystemTrayIcon::Trigger:
        // The second press of a quick double press is a press too: it toggles again.
        case QSystemTrayIcon::DoubleClick:
            emit mouseDown();
            break;
        case QSystemTrayIcon::Context:
            emit rightMouseDown();
            break;
        case QSystemTrayIcon::MiddleClick:
        case QSystemTrayIcon::Unknown:
            break;
        }
    });
    // A tray that starts later (or again) gets a new icon window, which has to ask for its width
    // again; a tray that goes leaves the icon nowhere.
    if (QGuiApplication::platformName() == "xcb"_L1) {
        // The native interface is a plain QObject subclass whose header is private to Qt.
        auto* native = reinterpret_cast<QObject*>(QGuiApplication::platformNativeInterface());
        connect(native, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(trayHostChanged()));
    }
}

QtTrayIcon::~QtTrayIcon() = default;

void QtTrayIcon::setTitle(const QString& title) {
    title_ = title;
    // Tooltips take rich text when it looks like markup; the title is shown as it is.
    tray_.setToolTip(u"<qt>"_s + title.toHtmlEscaped() + u"</qt>"_s);
    refresh();
}

void QtTrayIcon::setIcon(const QImage& icon) {
    icon_ = icon;
    refresh();
}

void QtTrayIcon::setMenu(const QList<TrayMenuEntry>& entries) {
    menu_->setEntries(entries);
}

void QtTrayIcon::popUpMenu() {
    // Asked for right after a right press on the icon: the menu opens at the pointer.
    menu_->popup(QCursor::pos());
}

std::optional<QRect> QtTrayIcon::bounds() const {
    const QRect geometry = tray_.geometry();
    if (!tray_.isVisible() || geometry.isEmpty())
        return std::nullopt;
    return geometry;
}

void QtTrayIcon::showMessage(const QString& summary) {
    const QIcon icon = icon_.isNull() ? QIcon() : QIcon(QPixmap::fromImage(icon_));
    tray_.showMessage(u"Vantel"_s, summary, icon);
}

void QtTrayIcon::refresh() {
    if (title_.isEmpty() && icon_.isNull())
        return;
    // A new engine per change: it only holds the shared image and the text, nothing is encoded.
    tray_.setIcon(QIcon(new TitleIconEngine(icon_, title_)));
    if (!tray_.isVisible()) {
        tray_.show();
        dockCheck_.start();
    }
    requestSlotSize();
}

QWidget* QtTrayIcon::iconWindow() const {
    // Qt's XEmbed icon window: a top-level widget of its own, found by its object name.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->objectName() == "QSystemTrayIconSys"_L1)
            return window;
    return nullptr;
}

void QtTrayIcon::requestSlotSize() {
    QWidget* window = iconWindow();
    if (!window)
        return;
    const QSize wanted = TitleIconEngine::wideSize(title_, !icon_.isNull(), slotHeight);
    QWindow* handle = window->windowHandle();
    if (!handle || (wanted == requestedSize_ && handle->minimumSize() == wanted))
        return;
    requestedSize_ = wanted;
    // Only the size hints, which trays that make room for an item read; the window keeps the
    // slot it was given. (QWidget's own minimum size would resize the window itself, and trays
    // that keep square slots pass such a request on, moving the window out of its slot.)
    handle->setMinimumSize(wanted);
}

void QtTrayIcon::trayHostChanged() {
    // Qt itself docks a new icon window into a tray that appears (or restarts) later; it does so
    // in its own handler of this signal, after this one, so the size request waits for it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            requestedSize_ = QSize();
            requestSlotSize();
            redocks_ = 0;
            dockCheck_.start();
            if (const bool available = QSystemTrayIcon::isSystemTrayAvailable();
                available != std::exchange(hostAvailable_, available))
                emit hostAvailableChanged(available);
        },
        Qt::QueuedConnection);
}

void QtTrayIcon::checkDocked() {
    const QWidget* window = iconWindow();
    if (!hostAvailable_ || !tray_.isVisible() || !window || !window->windowHandle()
        || embeddedInTray(*window->windowHandle()) || redocks_ == maxRedocks)
        return;
    // The tray missed the request: polybar, while it settles after taking the tray, re-announces
    // itself and loses the request of the icon window Qt makes anew for it. Hiding and showing
    // the icon makes another window, which asks again.
    ++redocks_;
    tray_.hide();
    tray_.show();
    requestedSize_ = QSize();
    requestSlotSize();
    dockCheck_.start();
}
