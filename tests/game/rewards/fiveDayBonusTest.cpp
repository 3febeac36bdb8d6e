// The login bonus calendar on the main menu's panel, with the clock moved by hand.

#include "game/rewards/fiveDayBonus.h"

#include "engine/platform/StoredDate.h"

#include "tests/game/MenuScenes.h"

namespace dr::test {
namespace {

namespace keys = game::keys;
constexpr const char* kStart = "2026-12-01 10:00:00";
constexpr std::int64_t kHour = 3600;

// The clock stands still unless a test moves it, so count-downs can be compared to the second.
struct Calendar : MenuScenes {
  explicit Calendar(MenuOptions o = {}) : MenuScenes(withClock(std::move(o))) {}
  // Static because it runs before the base class is built. A caller's own time is kept, and kStart
  // fills in only when none is given.
  static MenuOptions withClock(MenuOptions o) {
    if (!o.now) o.now = kStart;
    return o;
  }
  // Moves the clock and lets the once-a-second count-down see it.
  void later(std::int64_t secs) {
    // The second of frames does not itself move the clock: later(1) takes the label from 24:0:0 to
    // 23:59:59, not further.
    clock.advanceSeconds(secs);
    seconds(1.0f);
  }
  // Shown on the panel (the panel itself may be closed).
  bool on(const std::string& name) const {
    const SceneObject* o = engine.findIncludingInactive(name);
    // Checks the object's own switch and not its parents', which is why a closed panel makes no
    // difference.
    return o && o->activeSelf();
  }
  bool collectable(int day) const { return on("day" + std::to_string(day) + "Get"); }
  bool collected(int day) const { return on("done" + std::to_string(day)); }
  // Calls the handler directly, past the button. Tests can so collect with the panel closed, or
  // try a day whose button is hidden.
  void collect(int day) {
    game::fiveDayBonus& b = the<game::fiveDayBonus>();
    // A switch rather than a table of member pointers, which the bounds sanitizer misreads.
    switch (day) {
    case 1:
      return b.giveBonus();
    case 2:
      return b.givetwoDayBonus();
    case 3:
      return b.giveThreeDayBonus();
    case 4:
      return b.givefourDayBonus();
    default:
      // This assertion returns from the function without a value, so collect has to stay void.
      FAIL() << "no day " << day;
    }
  }
  int tickets() const { return store.getInt(keys::Tickets); }
};

TEST(fiveDayBonus, ANewProfileHasDayOneOpenAndDayTwoCountingDown) {
  Calendar c;
  EXPECT_TRUE(c.collectable(1));
  for (int d = 2; d <= 4; ++d) EXPECT_FALSE(c.collectable(d)) << d;
  // The parts have no leading zeros, and hours are not turned into days: day 4 reads 71:59:59
  // after one second.
  EXPECT_EQ(c.text("day2Timer"), "24:0:0");
  c.later(1);
  EXPECT_EQ(c.text("day2Timer"), "23:59:59");
  EXPECT_EQ(c.text("day4Timer"), "71:59:59");
  // One second has already passed, hence the -1. In all 3787 s are gone, and 86400 - 3787 = 82613
  // s, which is 22:56:53.
  c.later(kHour + 3 * 60 + 7 - 1);
  EXPECT_EQ(c.text("day2Timer"), "22:56:53");
}

TEST(fiveDayBonus, CollectingDayOneTwicePaysOnceAndIsSavedAtOnce) {
  Calendar c;
  const int before = c.tickets();
  ASSERT_TRUE(c.press("dailyBonusBtn"));
  ASSERT_TRUE(c.press("day1Get"));
  EXPECT_FALSE(c.press("day1Get")) << "the button is gone";
  // The button is hidden by now, so this call checks that the handler itself refuses a second
  // payment.
  c.collect(1);
  EXPECT_EQ(c.cash(), 1000);
  EXPECT_EQ(c.tickets(), before + 1);
  EXPECT_TRUE(c.collected(1));
  EXPECT_EQ(c.store.pendingWriteCount(), 0u);
  EXPECT_TRUE(c.flag(keys::Day1Bonus));
}

TEST(fiveDayBonus, DayTwoOpensAtExactlyADayAndDayThreeAtTwoWhileThePanelStaysOpen) {
  Calendar c;
  c.collect(1);
  // One second short of the day; the next call lands exactly on it, and the limit counts as open.
  c.later(24 * kHour - 1);
  EXPECT_FALSE(c.collectable(2));
  EXPECT_EQ(c.text("day2Timer"), "0:0:1");
  c.later(1);
  EXPECT_TRUE(c.collectable(2));
  EXPECT_FALSE(c.on("day2Timer"));
  c.collect(2);
  // Day 1 paid 1000 and day 2 pays 2000. Day 3 then opens 48 hours after the start of the cycle.
  EXPECT_EQ(c.cash(), 3000);
  c.later(24 * kHour - 1);
  EXPECT_FALSE(c.collectable(3));
  c.later(1);
  EXPECT_TRUE(c.collectable(3));
}

TEST(fiveDayBonus, DaysTwoAndThreeLeftOpenBreakTheStreakAndDayOnePaysOnceAfter) {
  Calendar c;
  c.collect(1);
  // After 50 hours day 2 (open at 24) and day 3 (open at 48) are both uncollected, which starts a
  // new cycle.
  c.later(50 * kHour);
  EXPECT_TRUE(c.collectable(1)) << "a new cycle";
  EXPECT_FALSE(c.collected(1));
  EXPECT_FALSE(c.collectable(2));
  EXPECT_FALSE(c.flag(keys::Day1Bonus));
  // The new cycle counts from the moment of the reset, not from the old start date.
  EXPECT_EQ(*readDate(c.store, keys::tomorrow), c.clock.now().plusDays(1));
  c.collect(1);
  c.seconds(5.0f);
  c.collect(1);
  // 1000 from the first cycle and 1000 from the second; the repeated collect five seconds later
  // adds nothing.
  EXPECT_EQ(c.cash(), 2000) << "day 1 of each cycle, once";
}

TEST(fiveDayBonus, DayFourPaysTwoTicketsAndSevenThousandThenTheCycleWaitsADay) {
  Calendar c;
  int before = 0; // the daily ticket pays on its own as the days go by
  for (int d = 1; d <= 4; ++d) {
    // Day 1 is open at once and each later day needs 24 more hours, so day 4 is collected 72 hours
    // in.
    if (d > 1) c.later(24 * kHour);
    ASSERT_TRUE(c.collectable(d)) << d;
    // Read just before each collect, so the last reading already includes the daily tickets and
    // the difference is day 4's own two.
    before = c.tickets();
    c.collect(d);
  }
  EXPECT_EQ(c.tickets(), before + 2);
  EXPECT_EQ(c.cash(), 1000 + 2000 + 5000 + 7000);
  EXPECT_TRUE(c.flag(keys::finishedBonus));
  // The finished calendar stays on show until a full day after day 4; the last second then clears
  // it and opens day 1.
  c.later(24 * kHour - 1);
  for (int d = 1; d <= 4; ++d) EXPECT_TRUE(c.collected(d)) << d;
  c.later(1);
  EXPECT_TRUE(c.collectable(1));
  EXPECT_FALSE(c.collected(4));
  EXPECT_FALSE(c.flag(keys::finishedBonus));
}

TEST(fiveDayBonus, ACollectedDayStaysCollectedOnTheNextVisit) {
  Calendar c({.profile = [](SettingsStore& s) {
    s.setString(keys::Day1Bonus, "true");
    // The cycle began at 09:00 and the visit is at 10:00, so day 2 is 23 hours away.
    writeDate(s, keys::resetTime, *DateTime::from(2026, 12, 1, 9));
    writeDate(s, keys::tomorrow, *DateTime::from(2026, 12, 2, 9));
    writeDate(s, keys::dayAfterTomorrow, *DateTime::from(2026, 12, 3, 9));
    writeDate(s, keys::finalDay, *DateTime::from(2026, 12, 4, 9));
  }});
  EXPECT_TRUE(c.collected(1));
  EXPECT_FALSE(c.collectable(1));
  c.collect(1);
  EXPECT_EQ(c.cash(), 0);
  EXPECT_EQ(c.text("day2Timer"), "23:0:0");
}

TEST(fiveDayBonus, ADamagedDateCountsAsAbsentAndAFutureOneDoesNotPayEarly) {
  Calendar damaged({.profile = [](SettingsStore& s) {
    // Neither text is in the stored date format, so both dates are written anew from the current
    // clock, and day 2 waits a full day.
    s.setString(keys::tomorrow, "12/02/2026 10:00:00 AM");
    s.setString(keys::resetTime, "garbage");
  }});
  EXPECT_EQ(readDate(damaged.store, keys::tomorrow), damaged.clock.now().plusDays(1));
  EXPECT_EQ(readDate(damaged.store, keys::resetTime), damaged.clock.now());
  EXPECT_FALSE(damaged.collectable(2));

  // The clock turned back five days after a cycle started: day 2 still waits for its own time.
  Calendar future({.profile = [](SettingsStore& s) {
    // The cycle starts on 6 December while the clock shows the 1st. Day 2 is due on the 7th, so
    // moving on to the 2nd must not open it.
    const DateTime start = *DateTime::from(2026, 12, 6, 10);
    s.setString(keys::Day1Bonus, "true");
    writeDate(s, keys::resetTime, start);
    writeDate(s, keys::tomorrow, start.plusDays(1));
    writeDate(s, keys::dayAfterTomorrow, start.plusDays(2));
    writeDate(s, keys::finalDay, start.plusDays(3));
  }});
  future.later(24 * kHour);
  EXPECT_FALSE(future.collectable(2));
  EXPECT_EQ(future.cash(), 0);
}

} // namespace
} // namespace dr::test
