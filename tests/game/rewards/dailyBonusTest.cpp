// The daily ticket: one ticket per full day since the last payment.

#include "game/rewards/dailyBonus.h"

#include "engine/platform/StoredDate.h"

#include "tests/game/MenuScenes.h"

namespace dr::test {
namespace {

namespace keys = game::keys;
// The same instant as start() below, in the text form the menu options take; change the two
// together.
constexpr const char* kStart = "2026-12-01 10:00:00";

DateTime start() { return *DateTime::from(2026, 12, 1, 10); }

TEST(dailyBonus, PaysByWholeDaysSinceTheLastPayment) {
  struct Case {
    std::int64_t hoursAway;
    int paid;
  };
  // Hours are rounded down to full days: 23 pays 0, 25 pays 1 and 72 pays 3. A last payment 30
  // hours in the future pays nothing and takes nothing away.
  const Case cases[] = {{0, 0}, {23, 0}, {24, 1}, {25, 1}, {72, 3}, {-30, 0} /* the clock turned back */};
  for (const Case& c : cases) {
    MenuScenes m({.profile =
                      [&](SettingsStore& s) {
                        s.setInt(keys::Tickets, 4);
                        // For 25 hours the last payment is 30 November 09:00 and the next date 1
                        // December 09:00, an hour before the visit.
                        writeDate(s, keys::lastPlayed, start().plusSeconds(-c.hoursAway * 3600));
                        writeDate(s, keys::nextDate, start().plusSeconds(-c.hoursAway * 3600).plusDays(1));
                      },
                  .now = kStart});
    // The grant is made while the menu is set up; the test runs no frames of its own first.
    EXPECT_EQ(m.store.getInt(keys::Tickets), 4 + c.paid) << c.hoursAway << " h";
    EXPECT_EQ(m.store.getString(keys::giveBonus), c.paid ? "true" : "false");
    EXPECT_EQ(m.store.pendingWriteCount(), 0u) << "the grant is saved";
    if (c.paid) {
      // The stored date moves to the visit itself, so the odd hour of the 25-hour case is dropped,
      // not carried over.
      EXPECT_EQ(readDate(m.store, keys::lastPlayed), start());
    }
  }
}

TEST(dailyBonus, TheFirstVisitPaysOneTicketWhichIsTheNewProfilesSeed) {
  MenuScenes m({.now = kStart});
  EXPECT_EQ(m.store.getInt(keys::Tickets), 1);
  EXPECT_EQ(readDate(m.store, keys::nextDate), start().plusDays(1));
}

TEST(dailyBonus, ADamagedLastPaymentCountsAsAbsent) {
  MenuScenes m({.profile =
                    [](SettingsStore& s) {
                      s.setInt(keys::Tickets, 4);
                      s.setString(keys::lastPlayed, "1.12.2026 10:00");
                    },
                .now = kStart});
  // The unreadable date is treated like a first visit: one ticket on top of 4, and a valid date
  // written in its place.
  EXPECT_EQ(m.store.getInt(keys::Tickets), 5);
  EXPECT_EQ(readDate(m.store, keys::lastPlayed), start());
}

TEST(dailyBonus, ADayFallingDueWhileTheMenuIsOpenPaysItsTicket) {
  MenuScenes m({.now = kStart});
  // The calendar clock and the frames move separately: this line changes the date, and the seconds
  // run after it let the open menu notice.
  m.clock.advanceSeconds(23 * 3600);
  m.seconds(2.0f);
  EXPECT_EQ(m.store.getInt(keys::Tickets), 1);
  m.clock.advanceSeconds(3600);
  m.seconds(2.0f);
  EXPECT_EQ(m.store.getInt(keys::Tickets), 2);
  // More frames on the same date must not pay the same day again.
  m.seconds(5.0f);
  EXPECT_EQ(m.store.getInt(keys::Tickets), 2);
}

} // namespace
} // namespace dr::test
