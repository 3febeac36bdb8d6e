#pragma once
// The calendars' access to "now" and to their dates in the profile. A date that is absent or whose
// text does not parse (a damaged profile) reads as absent, so each calendar's own rule for a missing
// date applies; a damaged one is logged once per key and run.

#include "engine/platform/DateTime.h"

#include <optional>
#include <string>

namespace dr {
class Engine;
}

namespace dr::game {

// The engine's clock, or 1970-01-01 00:00:00 when a bare engine has none (the calendars then stay idle).
DateTime calendarNow(Engine& engine);

std::optional<DateTime> readCalendarDate(Engine& engine, const std::string& key);

// "H:M:S" with whole hours truncated towards zero and no leading zeros: 2 days 3 min 7 s is "48:3:7".
std::string countdownText(TimeSpan remaining);

} // namespace dr::game
