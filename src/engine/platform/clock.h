#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rimshot {

/// A moment on the wall clock. Add and subtract `std::chrono` durations.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The wall clock, which the player can set to anything. Game time is `Time`.
namespace Clock {

DateTime Now();

/// Replaces the system's clock for this launch.
void SetSource(std::function<DateTime()> now);

/// Local "YYYY-MM-DD HH:MM:SS", whatever the locale: the form in which dates are stored.
std::string ToLocalText(DateTime moment);

/// Reads that form back; nothing for any other text or a date that does not exist.
std::optional<DateTime> ParseLocalText(std::string_view text);

}  // namespace Clock
}  // namespace rimshot
