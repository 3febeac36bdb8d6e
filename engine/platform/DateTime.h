#pragma once
// A local calendar date and time of day to the second, as the player's wall clock shows it.
// No time zone is attached: arithmetic runs on a plain civil timeline (every day 86400 s), so
// "now + 1 day" lands on the same wall-clock time tomorrow. Valid years are 1 ... 9999.

#include "engine/platform/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>

namespace dr {

struct DateTime {
  int year = 1970;
  int month = 1; // 1 ... 12
  int day = 1;   // 1 ... days in that month
  int hour = 0;  // 0 ... 23
  int minute = 0;
  int second = 0; // 0 ... 59

  static constexpr std::int64_t kMinSeconds = -62135596800; // 0001-01-01 00:00:00
  static constexpr std::int64_t kMaxSeconds = 253402300799; // 9999-12-31 23:59:59

  // A checked value: nullopt when any field is out of range (month 13, 31 April, 29 February
  // in a common year, hour 24 ...).
  static std::optional<DateTime> from(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0);
  bool isValid() const;

  // Seconds since 1970-01-01 00:00:00 on the civil timeline. Meaningful for valid values only.
  std::int64_t toSeconds() const;
  // Clamped to kMinSeconds ... kMaxSeconds, so the result is always valid.
  static DateTime fromSeconds(std::int64_t seconds);

  DateTime plusSeconds(std::int64_t seconds) const { return fromSeconds(toSeconds() + seconds); }
  DateTime plusDays(std::int64_t days) const { return plusSeconds(days * 86400); }
  DateTime operator+(TimeSpan span) const { return plusSeconds(span.seconds); }
  TimeSpan operator-(const DateTime& earlier) const { return {toSeconds() - earlier.toSeconds()}; }

  // Field order is significance order, so this is chronological for valid values.
  constexpr auto operator<=>(const DateTime&) const = default;
};

} // namespace dr
