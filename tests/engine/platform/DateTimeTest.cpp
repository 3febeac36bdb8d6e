/*
 * Checks date-times in their three forms: nineteen-character text, separate calendar fields, and a
 * signed count of seconds from the start of 1970. Text goes through parseDateTime to fields and
 * back through formatDateTime; fields go through toSeconds to a count and back through
 * fromSeconds, and both round trips must lose nothing. Arithmetic is then tested across month,
 * year and leap-day borders and at the two ends of the valid years. Refused text or fields give an
 * empty optional rather than a corrected date.
 */
#include "engine/platform/DateTime.h"
#include "engine/platform/DateText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace dr {
namespace {

TEST(DateText, RejectsMalformedText) {
  const char* const cases[] = {
      "",
      "2026-12-23",
      "2026-12-23 10:00",
      "2026-12-23 10:00:0",
      "2026-12-23 10:00:00x",
      "2026-12-23 10:00:00 ",
      " 2026-12-23 10:00:00",
      "2026-12-23T10:00:00",
      "2026/12/23 10:00:00",
      "2026-12-23 10.00.00",
      "2026-1a-23 10:00:00",
      "+026-12-23 10:00:00",
      "2026-12-23 -1:00:00",
      "0000-01-01 00:00:00",
      "2026-00-10 10:00:00",
      "2026-13-01 10:00:00",
      "2026-12-00 10:00:00",
      "2026-12-32 10:00:00",
      "2026-04-31 10:00:00",
      "2026-06-31 10:00:00",
      "2025-02-29 10:00:00",
      "1900-02-29 10:00:00",
      "2026-12-23 24:00:00",
      "2026-12-23 10:60:00",
      "2026-12-23 10:00:60",
      "12/23/2026 10:00:00",
  };
  for (const char* text : cases) EXPECT_FALSE(parseDateTime(text).has_value()) << '"' << text << '"';
  // The explicit length 19 keeps the closing NUL in the string. The text thus has the right length
  // and must fail on its last character, where a plain literal would end at the NUL and test a
  // short text again.
  EXPECT_FALSE(parseDateTime(std::string("2026-12-23 10:00:0\0", 19)).has_value());
}

TEST(DateText, ValidTextRoundTripsToTheSecond) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  const Case cases[] = {
      {"2026-12-23 10:00:00", {2026, 12, 23, 10, 0, 0}},   {"2024-02-29 23:59:59", {2024, 2, 29, 23, 59, 59}},
      {"2000-02-29 00:00:00", {2000, 2, 29, 0, 0, 0}},     {"0001-01-01 00:00:00", {1, 1, 1, 0, 0, 0}},
      {"9999-12-31 23:59:59", {9999, 12, 31, 23, 59, 59}}, {"0999-07-04 01:02:03", {999, 7, 4, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    const auto parsed = parseDateTime(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
    EXPECT_EQ(formatDateTime(*parsed), c.text);
  }
}

TEST(DateTime, SecondsCountMatchesTheCivilCalendar) {
  struct Case {
    DateTime t;
    std::int64_t seconds;
  };
  // The 2026 row by hand: 20454 days lead to 1 January 2026 and 356 more to 23 December, so 20810
  // * 86400 + 36000 = 1798020000. The 1969 row checks that counts below zero still split into a
  // time of day from 0 to 23:59:59.
  const Case cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{1969, 12, 31, 23, 59, 59}, -1},
      {{2026, 12, 23, 10, 0, 0}, 1798020000},
      {{1, 1, 1, 0, 0, 0}, DateTime::kMinSeconds},
      {{9999, 12, 31, 23, 59, 59}, DateTime::kMaxSeconds},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.t.toSeconds(), c.seconds) << formatDateTime(c.t);
    EXPECT_EQ(DateTime::fromSeconds(c.seconds), c.t) << c.seconds;
  }
}

TEST(DateTime, EverySecondCountMapsBackToItself) {
  // The fixed seed repeats the same sequence, so a failing count can be run again.
  std::mt19937_64 random(20261223);
  std::uniform_int_distribution<std::int64_t> seconds(DateTime::kMinSeconds, DateTime::kMaxSeconds);
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t s = seconds(random);
    const DateTime t = DateTime::fromSeconds(s);
    ASSERT_TRUE(t.isValid()) << s;
    ASSERT_EQ(t.toSeconds(), s);
    // The parsed optional is compared with a plain value, so an empty result fails here too.
    ASSERT_EQ(parseDateTime(formatDateTime(t)), t) << s;
  }
}

TEST(DateTime, ArithmeticCrossesMonthsYearsAndLeapDays) {
  const DateTime leapEve{2024, 2, 28, 10, 30, 0};
  EXPECT_EQ(leapEve.plusDays(1), (DateTime{2024, 2, 29, 10, 30, 0}));
  EXPECT_EQ(leapEve.plusDays(2), (DateTime{2024, 3, 1, 10, 30, 0}));
  EXPECT_EQ((DateTime{2025, 2, 28, 10, 30, 0}).plusDays(1), (DateTime{2025, 3, 1, 10, 30, 0}));
  EXPECT_EQ((DateTime{2026, 12, 31, 23, 59, 59}).plusSeconds(1), (DateTime{2027, 1, 1, 0, 0, 0}));
  EXPECT_EQ((DateTime{2027, 1, 1, 0, 0, 0}).plusDays(-1), (DateTime{2026, 12, 31, 0, 0, 0}));
  // 366 days from 28 February 2024 pass over that year's 29 February and so end on 28 February
  // 2025.
  EXPECT_EQ(leapEve + TimeSpan::fromDays(366), (DateTime{2025, 2, 28, 10, 30, 0}));

  const DateTime later{2024, 3, 1, 22, 30, 0};
  const TimeSpan span = later - leapEve;
  EXPECT_EQ(span.totalSeconds(), 2 * 86400 + 12 * 3600);
  EXPECT_EQ(span.wholeDays(), 2);
  EXPECT_DOUBLE_EQ(span.totalDays(), 2.5);
  // Minus two and a half days is cut towards zero; rounding down would give -3.
  EXPECT_EQ((leapEve - later).wholeDays(), -2);
  EXPECT_LT(leapEve, later);
}

TEST(DateTime, ArithmeticStaysInsideTheValidYears) {
  // Overshooting gives the last valid second, not the last day at the old time: midnight turns
  // into 23:59:59.
  EXPECT_EQ((DateTime{9999, 12, 31, 0, 0, 0}).plusDays(5), (DateTime{9999, 12, 31, 23, 59, 59}));
  EXPECT_EQ((DateTime{1, 1, 2, 0, 0, 0}).plusDays(-5), (DateTime{1, 1, 1, 0, 0, 0}));
}

TEST(DateTime, CheckedConstructionRejectsImpossibleFields) {
  EXPECT_TRUE(DateTime::from(2024, 2, 29).has_value());
  EXPECT_FALSE(DateTime::from(2023, 2, 29).has_value());
  EXPECT_FALSE(DateTime::from(2026, -1, 10).has_value());
  EXPECT_FALSE(DateTime::from(2026, 4, 31).has_value());
  EXPECT_FALSE(DateTime::from(10000, 1, 1).has_value());
  EXPECT_FALSE(DateTime::from(2026, 1, 1, 0, 0, -1).has_value());
}

} // namespace
} // namespace dr
