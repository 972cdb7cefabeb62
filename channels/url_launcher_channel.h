#pragma once

#include <QLatin1String>

// The "url_launcher" channel: the app's UrlLauncher asks the plug-in to open a web address.
namespace UrlLauncherChannel {
inline constexpr QLatin1String name("url_launcher");

namespace method {
inline constexpr QLatin1String launch("launch");
} // namespace method

namespace key {
inline constexpr QLatin1String url("url");
} // namespace key
} // namespace UrlLauncherChannel
