#include "portable_tray.h"

#include "qt_tray_icon.h"

#include <QPointer>

namespace {
// The program's one status item, made by the tray plug-in at registration.
QPointer<QtTrayIcon> statusItem;
} // namespace

// Qt's tray icon on every platform: an NSStatusItem on macOS, a notification-area icon on
// Windows, an XEmbed icon on Linux. A native item of a platform's own replaces this file there.
std::unique_ptr<TrayBackend> createPlatformTrayBackend() {
    auto item = std::make_unique<QtTrayIcon>();
    statusItem = item.get();
    return item;
}

void showTrayMessage(const QString& summary) {
    if (statusItem)
        statusItem->showMessage(summary);
}
