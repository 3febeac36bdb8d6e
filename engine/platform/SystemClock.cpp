#include "engine/platform/SystemClock.h"

#include <algorithm>
#include <ctime>

namespace dr {

DateTime SystemClock::now() const {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return DateTime::fromSeconds(seconds);
  // tm_sec may be 60 on a leap second; DateTime has no such second.
  const auto checked = DateTime::from(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                      local.tm_min, std::min(local.tm_sec, 59));
  return checked ? *checked : DateTime::fromSeconds(seconds);
}

} // namespace dr
