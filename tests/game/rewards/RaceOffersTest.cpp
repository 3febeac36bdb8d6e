// The offers on the race's helmet and timer panels: a video or 500 cash, then the panel's own action.

#include "tests/game/DesertRace.h"

#include "game/core/GameMode.h"
#include "game/race/revivePlayer.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// Dead with no helmet left: the helmet offer is up.
struct OutOfHelmets : DesertRace {
  explicit OutOfHelmets(int cash = 0)
      : DesertRace(
            {.level = 3, .helmets = 0, .profile = [cash](SettingsStore& s) { s.setInt(keys::cash, cash); }}) {
    begin();
    frames(1);
    shared::endlessmodeGraphics::reviveCounter = 1;
    shared::heavyBikeTurnControls::isdead = true;
    shared::heavyBikeTurns::isdead = true;
    shared::endlessmodeGraphics::gameMode.assume(GameMode::Revival);
    race().revivePlayer();
  }
};

TEST(RaceOffers, AHelmetVideoWatchedToTheEndRevivesAndClosesTheOffer) {
  OutOfHelmets race;
  ASSERT_TRUE(race.visible("bundlePanel"));
  ASSERT_TRUE(race.press("helmetVideoBtn"));
  race.frames(2);
  EXPECT_EQ(race.store.getInt(keys::helmets), 2);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Idle);
  EXPECT_FALSE(race.visible("bundlePanel"));
}

TEST(RaceOffers, AHelmetVideoClosedEarlyLeavesTheRiderDown) {
  OutOfHelmets race;
  race.ads.rewardedCompletes = false;
  ASSERT_TRUE(race.press("helmetVideoBtn"));
  race.frames(2);
  EXPECT_EQ(race.store.getInt(keys::helmets), 0);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Revival);
  EXPECT_TRUE(race.visible("bundlePanel"));
}

TEST(RaceOffers, HelmetsForCashReviveOnlyWithFiveHundred) {
  OutOfHelmets poor(499);
  ASSERT_TRUE(poor.press("helmet_coin"));
  EXPECT_EQ(poor.store.getInt(keys::helmets), 0);
  EXPECT_TRUE(poor.visible("bundlePanel"));

  OutOfHelmets rich(500);
  ASSERT_TRUE(rich.press("helmet_coin"));
  EXPECT_EQ(rich.store.getInt(keys::cash), 0);
  EXPECT_EQ(rich.store.getInt(keys::helmets), 2);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Idle);
  EXPECT_FALSE(rich.visible("bundlePanel"));
}

} // namespace

namespace {

TEST(RaceOffers, ATimerVideoRefillsTheGaugeAndClosesTheTimerPanel) {
  DesertRace race({.level = 3, .profile = [](SettingsStore& s) { s.setInt(keys::timers, 0); }});
  race.begin();
  race.frames(1);
  race.engine.findIncludingInactive("timeSlowPanel")->setActive(true);
  ASSERT_TRUE(race.press("timerVideoBtn"));
  race.frames(2);
  EXPECT_EQ(race.store.getInt(keys::timers), 3);
  EXPECT_EQ(shared::PhycamViews::startedValue, 3.0f);
  EXPECT_EQ(race.ui->fillOf("timerFG").value_or(-1.0f), 1.0f);
  EXPECT_FALSE(race.visible("timeSlowPanel"));
}

} // namespace
