#include "game/rewards/dailyBonus.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StoredDate.h"
#include "game/core/ProfileKeys.h"
#include "game/rewards/CalendarDates.h"

namespace dr::game {

void dailyBonus::inspect(Inspector& in) { DR_FIELD(in, NoOfReward); }

void dailyBonus::onCreate() {
  SettingsStore* store = engine().services().store;
  if (!store || !engine().services().clock) return; // a calendar without a clock stays idle
  NoOfReward = 0;
  const DateTime now = calendarNow(engine());
  if (std::optional<DateTime> due = readCalendarDate(engine(), keys::nextDate)) {
    nextDay = *due;
  } else {
    nextDay = now.plusDays(1);
    writeDate(*store, keys::nextDate, nextDay);
  }
  double hours = 24.0;
  if (std::optional<DateTime> last = readCalendarDate(engine(), keys::lastPlayed)) {
    hours = (now - *last).totalHours();
  } else {
    writeDate(*store, keys::lastPlayed, now);
    store->save();
  }
  grant(hours);
  startRoutine(countDown());
}

void dailyBonus::grant(double hours) {
  SettingsStore& store = *engine().services().store;
  // A last payment in the future (the clock turned back) gives negative hours and pays nothing.
  NoOfReward = hours > 0.0 ? static_cast<int>(hours / 24.0) : 0;
  if (hours >= 24.0 && NoOfReward > 0) {
    const DateTime now = calendarNow(engine());
    store.setString(keys::giveBonus, "true");
    nextDay = now.plusDays(1);
    writeDate(store, keys::nextDate, nextDay);
    writeDate(store, keys::lastPlayed, now);
    store.addInt(keys::Tickets, NoOfReward);
  } else {
    store.setString(keys::giveBonus, "false");
  }
  store.save();
}

Routine dailyBonus::countDown() {
  for (;;) {
    co_await WaitGameSeconds{1.0f};
    const DateTime now = calendarNow(engine());
    if (now < nextDay) continue;
    // Due while the menu is open: pay for the time since the last payment. A damaged or missing
    // last payment counts as a day ago, like a first visit.
    const std::optional<DateTime> last = readCalendarDate(engine(), keys::lastPlayed);
    grant(last ? (now - *last).totalHours() : 24.0);
    if (nextDay <= now) nextDay = now.plusDays(1); // nothing was due after all: look again tomorrow
  }
}

} // namespace dr::game
