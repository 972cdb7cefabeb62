#pragma once

#include <QLatin1String>

// The "window_manager" channel: the app's WindowManager asks the plug-in to place, show and
// hide the panel's window; the plug-in reports the window's events back with onEvent.
namespace WindowManagerChannel {
inline constexpr QLatin1String name("window_manager");

namespace method {
inline constexpr QLatin1String ensureInitialized("ensureInitialized");
inline constexpr QLatin1String waitUntilReadyToShow("waitUntilReadyToShow");
inline constexpr QLatin1String setTitleBarStyle("setTitleBarStyle");
inline constexpr QLatin1String isFullScreen("isFullScreen");
inline constexpr QLatin1String setFullScreen("setFullScreen");
inline constexpr QLatin1String isMaximized("isMaximized");
inline constexpr QLatin1String unmaximize("unmaximize");
inline constexpr QLatin1String isMinimized("isMinimized");
inline constexpr QLatin1String restore("restore");
inline constexpr QLatin1String setBounds("setBounds");
inline constexpr QLatin1String getBounds("getBounds");
inline constexpr QLatin1String setMinimumSize("setMinimumSize");
inline constexpr QLatin1String setMaximumSize("setMaximumSize");
inline constexpr QLatin1String setBackgroundColor("setBackgroundColor");
inline constexpr QLatin1String setSkipTaskbar("setSkipTaskbar");
inline constexpr QLatin1String setTitle("setTitle");
inline constexpr QLatin1String setHasShadow("setHasShadow");
inline constexpr QLatin1String hasShadow("hasShadow");
inline constexpr QLatin1String isVisible("isVisible");
inline constexpr QLatin1String show("show");
inline constexpr QLatin1String hide("hide");
inline constexpr QLatin1String focus("focus");
inline constexpr QLatin1String startDragging("startDragging");
// Plug-in to app.
inline constexpr QLatin1String onEvent("onEvent");
} // namespace method

namespace key {
inline constexpr QLatin1String titleBarStyle("titleBarStyle");
inline constexpr QLatin1String windowButtonVisibility("windowButtonVisibility");
inline constexpr QLatin1String isFullScreen("isFullScreen");
// Sent with every size and position; the plug-in works in the window system's own pixels.
inline constexpr QLatin1String devicePixelRatio("devicePixelRatio");
inline constexpr QLatin1String x("x");
inline constexpr QLatin1String y("y");
inline constexpr QLatin1String width("width");
inline constexpr QLatin1String height("height");
// Sent as false; the plug-in never animates.
inline constexpr QLatin1String animate("animate");
inline constexpr QLatin1String backgroundColorA("backgroundColorA");
inline constexpr QLatin1String backgroundColorR("backgroundColorR");
inline constexpr QLatin1String backgroundColorG("backgroundColorG");
inline constexpr QLatin1String backgroundColorB("backgroundColorB");
inline constexpr QLatin1String isSkipTaskbar("isSkipTaskbar");
inline constexpr QLatin1String title("title");
inline constexpr QLatin1String hasShadow("hasShadow");
inline constexpr QLatin1String eventName("eventName");
} // namespace key

// The values of key::eventName the app acts on.
namespace event {
inline constexpr QLatin1String blur("blur");
inline constexpr QLatin1String focus("focus");
inline constexpr QLatin1String hide("hide");
} // namespace event

// The value of key::titleBarStyle that takes the frame away.
inline constexpr QLatin1String hiddenTitleBar("hidden");
} // namespace WindowManagerChannel
