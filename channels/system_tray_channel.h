#pragma once

#include <QLatin1String>

// The "tray_manager" channel: the app's TrayManager installs the tray item's title, icon and
// menu through the tray plug-in, which reports presses, menu choices and the tray host back.
namespace SystemTrayChannel {
inline constexpr QLatin1String name("tray_manager");

namespace method {
inline constexpr QLatin1String setTitle("setTitle");
inline constexpr QLatin1String setIcon("setIcon");
inline constexpr QLatin1String setContextMenu("setContextMenu");
inline constexpr QLatin1String popUpContextMenu("popUpContextMenu");
inline constexpr QLatin1String getBounds("getBounds");
inline constexpr QLatin1String isHostAvailable("isHostAvailable");
// Plug-in to app.
inline constexpr QLatin1String onTrayIconMouseDown("onTrayIconMouseDown");
inline constexpr QLatin1String onTrayIconMouseUp("onTrayIconMouseUp");
inline constexpr QLatin1String onTrayIconRightMouseDown("onTrayIconRightMouseDown");
inline constexpr QLatin1String onTrayIconRightMouseUp("onTrayIconRightMouseUp");
inline constexpr QLatin1String onTrayMenuItemClick("onTrayMenuItemClick");
inline constexpr QLatin1String onTrayHostChanged("onTrayHostChanged");
} // namespace method

namespace key {
inline constexpr QLatin1String title("title");
inline constexpr QLatin1String iconPath("iconPath");
// Sent as false and "left"; the plug-in draws the icon as it is, left of the title.
inline constexpr QLatin1String isTemplate("isTemplate");
inline constexpr QLatin1String iconPosition("iconPosition");
inline constexpr QLatin1String menu("menu");
inline constexpr QLatin1String items("items");
inline constexpr QLatin1String id("id");
inline constexpr QLatin1String type("type");
inline constexpr QLatin1String label("label");
inline constexpr QLatin1String disabled("disabled");
// Sent with getBounds; the plug-in answers in the window system's own pixels.
inline constexpr QLatin1String devicePixelRatio("devicePixelRatio");
inline constexpr QLatin1String x("x");
inline constexpr QLatin1String y("y");
inline constexpr QLatin1String width("width");
inline constexpr QLatin1String height("height");
inline constexpr QLatin1String available("available");
} // namespace key

// The values of key::type.
inline constexpr QLatin1String normalItem("normal");
inline constexpr QLatin1String separatorItem("separator");
inline constexpr QLatin1String iconLeft("left");
} // namespace SystemTrayChannel
