#pragma once

#include <QLatin1String>

// The "preferences" channel: the app's Preferences reads and writes texts under keys in the
// plug-in's settings file.
namespace PreferencesChannel {
inline constexpr QLatin1String name("preferences");

namespace method {
inline constexpr QLatin1String getString("getString");
inline constexpr QLatin1String setString("setString");
} // namespace method

namespace key {
inline constexpr QLatin1String key("key");
inline constexpr QLatin1String value("value");
} // namespace key

// The error code of a value that is no text.
inline constexpr QLatin1String notText("not-a-string");
} // namespace PreferencesChannel
