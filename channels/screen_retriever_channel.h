#pragma once

#include <QLatin1String>

// The "screen_retriever" channel: the app's ScreenRetriever asks the plug-in for the screens'
// frames and work areas and for the pointer's place.
namespace ScreenRetrieverChannel {
inline constexpr QLatin1String name("screen_retriever");

namespace method {
inline constexpr QLatin1String getAllDisplays("getAllDisplays");
inline constexpr QLatin1String getCursorScreenPoint("getCursorScreenPoint");
} // namespace method

namespace key {
inline constexpr QLatin1String displays("displays");
// Sent with each display; the app places the panel by the rectangles alone.
inline constexpr QLatin1String name("name");
inline constexpr QLatin1String scaleFactor("scaleFactor");
inline constexpr QLatin1String position("position");
inline constexpr QLatin1String size("size");
inline constexpr QLatin1String visiblePosition("visiblePosition");
inline constexpr QLatin1String visibleSize("visibleSize");
inline constexpr QLatin1String x("x");
inline constexpr QLatin1String y("y");
inline constexpr QLatin1String width("width");
inline constexpr QLatin1String height("height");
} // namespace key
} // namespace ScreenRetrieverChannel
