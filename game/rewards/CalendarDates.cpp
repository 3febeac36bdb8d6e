/*
 * Supplies the calendars with the current time, stored dates and countdown text, falling back to a
 * fixed or absent value when the clock, store or date is missing.
 */
#include "game/rewards/CalendarDates.h"

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StoredDate.h"

#include <set>

namespace dr::game {

DateTime calendarNow(Engine& engine) {
  const Clock* clock = engine.services().clock;
  return clock ? clock->now() : DateTime{};
}

std::optional<DateTime> readCalendarDate(Engine& engine, const std::string& key) {
  const SettingsStore* store = engine.services().store;
  if (!store || !store->hasKey(key)) return std::nullopt;
  std::optional<DateTime> date = readDate(*store, key);
  if (!date) {
    static std::set<std::string> reported;
    // insert reports true only for a key not seen before, so frequent reads do not flood the log.
    if (reported.insert(key).second)
      engine.log().warning("profile date \"" + key + "\" holds \"" + store->getString(key) +
                           "\", not a date; taken as absent");
  }
  return date;
}

std::string countdownText(TimeSpan remaining) {
  // 11000 s give "3:3:20"; a negative span carries its sign into each non-zero part, so -61 s give
  // "0:-1:-1".
  const std::int64_t s = remaining.totalSeconds();
  return std::to_string(s / 3600) + ":" + std::to_string(s % 3600 / 60) + ":" + std::to_string(s % 60);
}

} // namespace dr::game
