#pragma once
// A signed length of time in whole seconds: the difference of two local date-times.

#include <compare>
#include <cstdint>

namespace dr {

struct TimeSpan {
  std::int64_t seconds = 0;

  static constexpr TimeSpan fromDays(std::int64_t days) { return {days * 86400}; }

  constexpr std::int64_t totalSeconds() const { return seconds; }
  constexpr double totalHours() const { return static_cast<double>(seconds) / 3600.0; }
  constexpr double totalDays() const { return static_cast<double>(seconds) / 86400.0; }
  // Whole days, truncated towards zero: 1 day 23 h is 1, -1 day 23 h is -1.
  constexpr std::int64_t wholeDays() const { return seconds / 86400; }

  constexpr auto operator<=>(const TimeSpan&) const = default;
};

} // namespace dr
