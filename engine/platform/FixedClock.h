#pragma once
// A clock that shows whatever it is told: tests and scripts set "now" and move it forward by hand.
// It never moves on its own.

#include "engine/platform/Clock.h"

#include <cstdint>
#include <string_view>

namespace dr {

class FixedClock final : public Clock {
public:
  FixedClock() = default; // 1970-01-01 00:00:00
  // An invalid start leaves the clock at 1970-01-01 00:00:00.
  explicit FixedClock(const DateTime& start) { set(start); }

  DateTime now() const override { return now_; }

  // Both setters return false and keep the current time for an invalid date-time.
  bool set(const DateTime& t);
  // Text in the form "YYYY-MM-DD HH:MM:SS" (the argument of a script's `now` command).
  bool set(std::string_view text);

  void advanceSeconds(std::int64_t seconds) { now_ = now_.plusSeconds(seconds); }
  void advanceDays(std::int64_t days) { now_ = now_.plusDays(days); }

private:
  DateTime now_;
};

} // namespace dr
