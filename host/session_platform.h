#pragma once

#include <QByteArray>

// The Qt platform plug-in the host asks for in this session, or nothing for Qt's own choice.
// Plain Wayland lets no client place its window under the tray icon or give itself the focus,
// which the panel needs; when the session also offers X11 (XWayland) the host runs there.
// A platform that the user chose (QT_QPA_PLATFORM) is always kept.
inline QByteArray sessionPlatform(const QByteArray& userChoice, const QByteArray& waylandDisplay,
                                  const QByteArray& x11Display) {
    if (!userChoice.isEmpty() || waylandDisplay.isEmpty() || x11Display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}
