#pragma once

#include <QLatin1String>

// The "com.vantel/instance" channel: the host passes later starts' requests (their command
// line's word is the method) to the app's InstanceCommands, which tells the host when it is
// ready and reports the status to those who follow it.
namespace InstanceChannel {
inline constexpr QLatin1String name("com.vantel/instance");

namespace method {
inline constexpr QLatin1String toggle("toggle");
inline constexpr QLatin1String show("show");
inline constexpr QLatin1String hide("hide");
inline constexpr QLatin1String start("start");
inline constexpr QLatin1String pause("pause");
inline constexpr QLatin1String reset("reset");
inline constexpr QLatin1String mode("mode");
inline constexpr QLatin1String follow("follow");
// Asked by the host, and sent by the app to followers' host.
inline constexpr QLatin1String status("status");
// App to host.
inline constexpr QLatin1String ready("ready");
} // namespace method

// The status's fields.
namespace key {
inline constexpr QLatin1String mode("mode");
inline constexpr QLatin1String phase("phase");
inline constexpr QLatin1String secondsLeft("secondsLeft");
inline constexpr QLatin1String lengthSeconds("lengthSeconds");
inline constexpr QLatin1String title("title");
} // namespace key
} // namespace InstanceChannel
