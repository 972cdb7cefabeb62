#pragma once

#include <QLatin1String>

// The "com.vantel/notifications" channel: the app's NotificationService asks the host to show
// and take back the desktop's notification of an alarm.
namespace NotificationsChannel {
inline constexpr QLatin1String name("com.vantel/notifications");

namespace method {
inline constexpr QLatin1String notify("notify");
inline constexpr QLatin1String withdraw("withdraw");
} // namespace method

namespace key {
inline constexpr QLatin1String summary("summary");
} // namespace key
} // namespace NotificationsChannel
