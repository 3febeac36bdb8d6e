/*
 * Checks date-times and converts them to and from a count of seconds, leaving month lengths and
 * leap years to std::chrono. The header's arithmetic goes through toSeconds and fromSeconds, so
 * both must stay exact inverses for valid values.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <chrono>

namespace dr {

namespace {

std::chrono::year_month_day calendarDate(const DateTime& t) {
  return std::chrono::year{t.year} / std::chrono::month{static_cast<unsigned>(t.month)} /
         std::chrono::day{static_cast<unsigned>(t.day)};
}

} // namespace

std::optional<DateTime> DateTime::from(int year, int month, int day, int hour, int minute, int second) {
  const DateTime t{year, month, day, hour, minute, second};
  if (!t.isValid()) return std::nullopt;
  return t;
}

bool DateTime::isValid() const {
  // Range checks first: std::chrono::month/day take unsigned and wrap negatives.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
  // 31 April passes the range checks above and is caught here.
  return calendarDate(*this).ok();
}

std::int64_t DateTime::toSeconds() const {
  // The day count is negative before 1970, while the time of day is still added forwards.
  const std::int64_t days = std::chrono::sys_days{calendarDate(*this)}.time_since_epoch().count();
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::fromSeconds(std::int64_t seconds) {
  // Clamping first keeps the year within the four digits that isValid accepts.
  seconds = std::clamp(seconds, kMinSeconds, kMaxSeconds);
  // Floor division, so times before 1970 fall on the right day.
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // For -1 second, division gives day 0 and rest -1; this turns them into day -1 and rest 86399,
  // which is 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(rest / 3600),
          static_cast<int>(rest % 3600 / 60),
          static_cast<int>(rest % 60)};
}

} // namespace dr
