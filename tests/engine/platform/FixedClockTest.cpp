/*
 * Checks a clock that is set by hand, from text or from fields, and moved by explicit steps, and
 * compares the system clock with UTC. Code reading the time through the Clock interface must see
 * the moves made on the fixed clock.
 */
#include "engine/platform/FixedClock.h"
#include "engine/platform/SystemClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace dr {
namespace {

TEST(FixedClock, TakesTheTextOfAScriptNowCommand) {
  FixedClock clock;
  ASSERT_TRUE(clock.set("2026-12-23 10:00:00"));
  EXPECT_EQ(clock.now(), (DateTime{2026, 12, 23, 10, 0, 0}));

  EXPECT_FALSE(clock.set("2026-12-32 10:00:00"));
  EXPECT_FALSE(clock.set("\"2026-12-23 10:00:00\""));
  EXPECT_FALSE(clock.set(DateTime{2026, 2, 30, 0, 0, 0}));
  // The three refused values, among them quoted text and 30 February given as fields, leave the
  // earlier time in place.
  EXPECT_EQ(clock.now(), (DateTime{2026, 12, 23, 10, 0, 0}));
}

TEST(FixedClock, MovesOnlyWhenAdvanced) {
  FixedClock clock(DateTime{2026, 12, 31, 23, 0, 0});
  const Clock& asClock = clock;
  EXPECT_EQ(asClock.now(), asClock.now());
  clock.advanceSeconds(3600);
  EXPECT_EQ(asClock.now(), (DateTime{2027, 1, 1, 0, 0, 0}));
  clock.advanceDays(-2);
  EXPECT_EQ(asClock.now(), (DateTime{2026, 12, 30, 0, 0, 0}));
}

TEST(SystemClock, GivesTheMachineTimeShiftedByAtMostAZoneOffset) {
  const DateTime utc = DateTime::fromSeconds(std::time(nullptr));
  const DateTime local = SystemClock().now();
  EXPECT_TRUE(local.isValid());
  // Zone offsets lie within -12 h ... +14 h; a minute of slack for the two readings.
  const std::int64_t offset = (local - utc).totalSeconds();
  EXPECT_GE(offset, -12 * 3600 - 60);
  EXPECT_LE(offset, 14 * 3600 + 60);
}

} // namespace
} // namespace dr
