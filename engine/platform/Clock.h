#pragma once
// Where "now" comes from. Components that care about calendar days take a Clock so that tests
// and scripts can put the game on any date; the application hands them a SystemClock.

#include "engine/platform/DateTime.h"

namespace dr {

class Clock {
public:
  virtual ~Clock() = default;
  // The current local date-time, always valid.
  virtual DateTime now() const = 0;
};

} // namespace dr
