#include "qt_tray_icon.h"

// Platforms without a status item of their own use Qt's tray icon; a native one (an
// NSStatusItem on macOS, a notification-area icon on Windows) replaces this file there.
std::unique_ptr<TrayBackend> createPlatformTrayBackend() {
    return std::make_unique<QtTrayIcon>();
}
