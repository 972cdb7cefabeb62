#pragma once

#include <QLatin1String>

// The "com.vantel/audio" channel: the app's AudioService has the host ring, stop and strike the
// bell, at a volume the user chose.
namespace AudioBellChannel {
inline constexpr QLatin1String name("com.vantel/audio");

namespace method {
inline constexpr QLatin1String startBell("startBell");
inline constexpr QLatin1String stopBell("stopBell");
inline constexpr QLatin1String strikeBell("strikeBell");
} // namespace method

namespace key {
// The gain, 0 to 1; left out for the full level.
inline constexpr QLatin1String volume("volume");
} // namespace key
} // namespace AudioBellChannel
