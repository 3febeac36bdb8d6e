/*
 * Runs the bonus calendar from dates and flags kept in the settings store, with the opening times
 * cached in static fields. onCreate restores the panel, starts a new cycle if the finished one has
 * waited long enough, and then launches a routine that ticks once a second. Each tick refreshes
 * the current time, updates the count-downs, opens the days that are due and checks for a broken
 * streak. The collect methods pay a day and record it, and day 4 also schedules the next cycle.
 */
#include "game/rewards/fiveDayBonus.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StoredDate.h"
#include "engine/ui/UiText.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/rewards/CalendarDates.h"

namespace dr::game {

namespace {

const char* const kDayFlags[4] = {keys::Day1Bonus, keys::Day2Bonus, keys::Day3Bonus, keys::Day4Bonus};
const char* const kOpeningKeys[3] = {keys::tomorrow, keys::dayAfterTomorrow, keys::finalDay};

// Panel objects are optional, so a null one is skipped.
void show(SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

} // namespace

void fiveDayBonus::inspect(Inspector& in) {
  DR_FIELD(in, day2BonusReady);
  DR_FIELD(in, day3BonusReady);
  DR_FIELD(in, day4BonusReady);
  DR_FIELD(in, resetTimehours);
  DR_FIELD(in, NoOfReward);
  DR_OPERATION(in, giveBonus);
  DR_OPERATION(in, givetwoDayBonus);
  DR_OPERATION(in, giveThreeDayBonus);
  DR_OPERATION(in, givefourDayBonus);
}

// Callers must pass 1 to 4; the index is not checked.
SceneObject* fiveDayBonus::getButton(int day) const {
  SceneObject* const all[4] = {day1Get, day2Get, day3Get, day4Get};
  return all[day - 1];
}

SceneObject* fiveDayBonus::doneMark(int day) const {
  SceneObject* const all[4] = {done1, done2, done3, done4};
  return all[day - 1];
}

// Day 1 has no count-down, so the arrays for later days start at day 2 and passing 1 would index
// before the array.
SceneObject* fiveDayBonus::countdown(int day) const {
  UiText* const all[3] = {day2Timer, day3Timer, day4Timer};
  UiText* t = all[day - 2];
  return t ? &t->object() : nullptr;
}

bool& fiveDayBonus::isDone(int day) {
  bool* const all[4] = {&isDone1, &isDone2, &isDone3, &isDone4};
  return *all[day - 1];
}

bool* fiveDayBonus::ready(int day) {
  bool* const all[3] = {&day2BonusReady, &day3BonusReady, &day4BonusReady};
  return all[day - 2];
}

DateTime fiveDayBonus::opening(int day) const {
  const DateTime all[3] = {nextDay, dayAfterTomorrow, finalDay};
  return all[day - 2];
}

void fiveDayBonus::onCreate() {
  SettingsStore* store = engine().services().store;
  if (!store || !engine().services().clock) return; // a calendar without a clock stays idle
  if (getSound) getSound->setEnabled(store->getInt(keys::SoundOff) != 1);
  for (int day = 1; day <= 4; ++day) {
    const bool collected = isFlagSet(*store, kDayFlags[day - 1]);
    show(doneMark(day), collected);
    if (day == 1) show(getButton(day), !collected);
    if (collected) {
      show(getButton(day), false);
      if (day > 1) show(countdown(day), false);
      isDone(day) = true;
    }
  }
  NoOfReward = 0;
  currentTime = calendarNow(engine());
  // The reset time lies in the future while a finished calendar waits, which makes the hours
  // negative: six hours after day 4 was collected they are about -18, and the new cycle starts
  // once they reach 0.
  if (std::optional<DateTime> reset = readCalendarDate(engine(), keys::resetTime)) {
    resetTimehours = static_cast<float>((currentTime - *reset).totalHours());
  } else {
    writeDate(*store, keys::resetTime, currentTime);
    resetTimehours = 0.0f;
  }
  if (resetTimehours >= 0.0f && isFlagSet(*store, keys::finishedBonus)) {
    store->setString(keys::finishedBonus, "false");
    resetDailyBonus();
  }
  // Must follow the possible reset above, which stores new opening times, and precede the routine,
  // whose first tick compares against the cached ones.
  readOpenings();
  if (!readCalendarDate(engine(), keys::lastTimeButtonClicked)) {
    writeDate(*store, keys::lastTimeButtonClicked, currentTime);
    store->save();
  }
  startRoutine(countDown());
}

void fiveDayBonus::readOpenings() {
  SettingsStore& store = *engine().services().store;
  DateTime* const cached[3] = {&nextDay, &dayAfterTomorrow, &finalDay};
  for (int i = 0; i < 3; ++i) {
    std::optional<DateTime> t = readCalendarDate(engine(), kOpeningKeys[i]);
    if (!t) {
      // A missing date is rebuilt from the current time: index 0 gives one day ahead, index 2
      // gives three.
      t = currentTime.plusDays(i + 1);
      writeDate(store, kOpeningKeys[i], *t);
    }
    *cached[i] = *t;
  }
}

// Starts a cycle at currentTime, so the caller must have refreshed it first. Stored dates,
// collected flags, panel objects and in-memory flags are all reset together; a leftover collected
// flag would keep its day from opening in tick.
void fiveDayBonus::resetDailyBonus() {
  SettingsStore* store = engine().services().store;
  if (!store) return;
  const DateTime now = currentTime;
  writeDate(*store, keys::resetTime, now);
  nextDay = now.plusDays(1);
  dayAfterTomorrow = now.plusDays(2);
  finalDay = now.plusDays(3);
  writeDate(*store, keys::tomorrow, nextDay);
  writeDate(*store, keys::dayAfterTomorrow, dayAfterTomorrow);
  writeDate(*store, keys::finalDay, finalDay);
  writeDate(*store, keys::lastTimeButtonClicked, now);
  for (const char* flag : kDayFlags) store->setString(flag, "false");
  store->save();
  show(getButton(1), true);
  for (int day = 1; day <= 4; ++day) {
    show(doneMark(day), false);
    if (day > 1) {
      show(countdown(day), true);
      show(getButton(day), false);
      *ready(day) = false;
    }
    isDone(day) = false;
  }
}

void fiveDayBonus::finishDailyBonus() {
  SettingsStore* store = engine().services().store;
  if (!store) return;
  store->setString(keys::finishedBonus, "true");
  // Pushes the reset time a day ahead, which is what holds restartIfFinished back until then.
  writeDate(*store, keys::resetTime, currentTime.plusDays(1));
  store->save();
}

void fiveDayBonus::restartIfFinished() {
  SettingsStore& store = *engine().services().store;
  const std::optional<DateTime> reset = readCalendarDate(engine(), keys::resetTime);
  // A damaged reset time counts as passed, so a finished calendar is never stuck.
  resetTimehours = reset ? static_cast<float>((currentTime - *reset).totalHours()) : 0.0f;
  if (resetTimehours >= 0.0f && isFlagSet(store, keys::finishedBonus)) {
    store.setString(keys::finishedBonus, "false");
    resetDailyBonus();
  }
}

void fiveDayBonus::tick() {
  SettingsStore* store = engine().services().store;
  if (!store) return;
  currentTime = calendarNow(engine());
  // Runs before the loop so that a cycle restarted now is shown with its new opening times in the
  // same tick.
  restartIfFinished();
  float* const hours[3] = {&nextDayhours, &dayAfterTomorrowhours, &finalDayhours};
  UiText* const timers[3] = {day2Timer, day3Timer, day4Timer};
  for (int day = 2; day <= 4; ++day) {
    const TimeSpan remaining = opening(day) - currentTime;
    *hours[day - 2] = static_cast<float>(remaining.totalHours());
    if (timers[day - 2]) timers[day - 2]->setText(countdownText(remaining));
    // The stored flag keeps a collected day from opening again, since its opening time stays in
    // the past for the rest of the cycle.
    if (remaining.totalSeconds() <= 0 && !isFlagSet(*store, kDayFlags[day - 1])) {
      *ready(day) = true;
      show(countdown(day), false);
      show(getButton(day), true);
    }
  }
  // Without a collection, day 2 is ready at 24 hours and day 3 at 48, so the cycle starts over at
  // 48 hours. Collecting day 2 in between clears its ready flag and keeps the streak.
  if ((day2BonusReady && day3BonusReady) || (day3BonusReady && day4BonusReady)) resetDailyBonus();
}

Routine fiveDayBonus::countDown() {
  for (;;) {
    tick();
    co_await WaitGameSeconds{1.0f};
  }
}

// Pays one day at most once per cycle: the in-memory flag turns a repeated click away, and the
// collected flag is saved together with the tickets and cash. Day 4, for example, adds 2 tickets
// and 7000 cash.
void fiveDayBonus::collect(int day) {
  SettingsStore* store = engine().services().store;
  if (!store || isDone(day)) return;
  isDone(day) = true;
  store->setString(kDayFlags[day - 1], "true");
  store->addInt(keys::Tickets, kTickets[day - 1]);
  store->addInt(keys::cash, kCash[day - 1]);
  store->save();
  if (getSound) getSound->playOneShot(getSound->clipName());
  showCollected(day);
  // Left set, this flag would look like an uncollected day and reset the cycle as soon as the
  // neighbouring day opened.
  if (day > 1) *ready(day) = false;
}

void fiveDayBonus::showCollected(int day) {
  show(doneMark(day), true);
  show(getButton(day), false);
}

void fiveDayBonus::giveBonus() {
  collect(1);
  showCollected(1);
}
void fiveDayBonus::givetwoDayBonus() { collect(2); }
void fiveDayBonus::giveThreeDayBonus() { collect(3); }
void fiveDayBonus::givefourDayBonus() {
  // Checked here as well as in collect, because a repeated click would otherwise reach
  // finishDailyBonus and postpone the next cycle.
  if (isDone(4)) return;
  collect(4);
  finishDailyBonus();
}

} // namespace dr::game
