// The offers on the race's supply panels (helmets, timers, boosts, bullets, shields, missiles): a
// video or 500 cash, then the panel's own action.

#include "tests/game/DesertRace.h"

#include "engine/ui/UiImage.h"
#include "game/core/GameMode.h"
#include "game/race/revivePlayer.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// Dead with no helmet left: the helmet offer is up.
struct OutOfHelmets : DesertRace {
  // The cash is stored before the race starts, and helmets are set to 0 so that asking for a
  // revival has to bring up the offer.
  explicit OutOfHelmets(int cash = 0)
      : DesertRace(
            {.level = 3, .helmets = 0, .profile = [cash](SettingsStore& s) { s.setInt(keys::cash, cash); }}) {
    begin();
    frames(1);
    // The crash is written by hand: both classes keep their own dead flag, and the mode must be
    // Revival before revivePlayer is called. These values are static, so they belong to no single
    // race object.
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
  // Both paid helmets are still in stock after the revival, so this path does not take one of them
  // as its price.
  EXPECT_EQ(race.store.getInt(keys::helmets), 2);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Idle);
  EXPECT_FALSE(race.visible("bundlePanel"));
}

// An early close must change none of the three things the full video changes: the stock, the mode
// and the panel.
TEST(RaceOffers, AHelmetVideoClosedEarlyLeavesTheRiderDown) {
  OutOfHelmets race;
  race.ads.rewardedCompletes = false;
  ASSERT_TRUE(race.press("helmetVideoBtn"));
  race.frames(2);
  EXPECT_EQ(race.store.getInt(keys::helmets), 0);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Revival);
  EXPECT_TRUE(race.visible("bundlePanel"));
}

// The two sides of the price: 499 buys nothing and keeps the panel up, while 500 is spent down to
// 0, adds two helmets and revives.
TEST(RaceOffers, HelmetsForCashReviveOnlyWithFiveHundred) {
  OutOfHelmets poor(499);
  ASSERT_TRUE(poor.press("helmet_coin"));
  EXPECT_EQ(poor.store.getInt(keys::helmets), 0);
  EXPECT_TRUE(poor.visible("bundlePanel"));

  // The checks on the poor race come before this line because building a second race sets the
  // shared static state again.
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
  // The panel starts inactive, so the lookup has to include inactive objects. Opening it by hand
  // spares the test from using up the timers.
  race.engine.findIncludingInactive("timeSlowPanel")->setActive(true);
  ASSERT_TRUE(race.press("timerVideoBtn"));
  race.frames(2);
  EXPECT_EQ(race.store.getInt(keys::timers), 3);
  // The gauge's starting value follows the new stock of 3, and the bar is drawn full.
  EXPECT_EQ(shared::PhycamViews::startedValue, 3.0f);
  // If the element is missing, the fallback of -1 fails the comparison instead of reading an empty
  // optional.
  EXPECT_EQ(race.ui->fillOf("timerFG").value_or(-1.0f), 1.0f);
  EXPECT_FALSE(race.visible("timeSlowPanel"));
}

} // namespace

namespace {

// Each weapons supply panel with its offers: a video or 500 cash refills the stock and closes it.
struct Supply {
  const char* panel;
  const char* video;
  const char* coin;
  const char* key;
  int videoAmount; // what the reward table pays
  int coinAmount;  // what the panel's cash offer buys
  // Points at the static flag that marks this panel as open, so one loop can set and check a
  // different flag for each supply.
  bool* opened;
};

// Keep the boost panel first: two tests below take it by index 0 and then press the boost buttons
// by name.
std::vector<Supply> supplies() {
  return {
      {"boostPanel", "boostVideoBtn", "boost_coin", keys::boosts, 2, 2, &shared::weaponAI::boostBundleOpened},
      {"ammoPanel", "bulletsVideoBtn", "bullet_coin", keys::ammos, 15, 15,
       &shared::weaponAI::ammoBundleOpened},
      {"shieldPanel", "shieldVideoBtn", "shield_coin", keys::shields, 1, 1,
       &shared::weaponAI::shieldBundleOpened},
      {"missilePanel", "missileVideoBtn", "missile_coin", keys::missile, 2, 2,
       &shared::weaponAI::missileBundleOpened},
  };
}

// The race with `s`'s panel open, as the weapons open it when the stock is out.
void openPanel(DesertRace& race, const Supply& s) {
  // The order matters: the race has to be running before its stock is emptied and its panel is
  // shown. With the stock at 0, the amount found later is exactly what the offer paid.
  race.begin();
  race.frames(1);
  race.store.setInt(s.key, 0);
  race.engine.findIncludingInactive(s.panel)->setActive(true);
  *s.opened = true;
  // Time stands still while a panel is open. The video test expects the scale back at 1 once the
  // panel closes.
  race.engine.time().setScale(0.0f);
  race.frames(1);
  // A failed assertion here leaves this helper but not the test that called it; the test then goes
  // on with its own checks.
  ASSERT_TRUE(race.visible(s.panel)) << s.panel;
}

TEST(RaceOffers, ASupplyVideoWatchedToTheEndRefillsAndClosesThePanel) {
  for (const Supply& s : supplies()) {
    DesertRace race({.level = 6});
    openPanel(race, s);
    ASSERT_TRUE(race.press(s.video)) << s.video;
    // These frames run at time scale 0, so paying and closing must not wait for scaled game time.
    race.frames(2);
    EXPECT_EQ(race.store.getInt(s.key), s.videoAmount) << s.video;
    EXPECT_FALSE(race.visible(s.panel)) << s.video;
    EXPECT_FALSE(*s.opened) << s.video;
    EXPECT_EQ(race.engine.time().scale(), 1.0f) << s.video;
  }
}

// One supply stands for the four here; the stock stays at the 0 that openPanel wrote.
TEST(RaceOffers, ASupplyVideoClosedEarlyLeavesThePanelUp) {
  DesertRace race({.level = 6});
  race.ads.rewardedCompletes = false;
  openPanel(race, supplies()[0]);
  ASSERT_TRUE(race.press("boostVideoBtn"));
  race.frames(2);
  EXPECT_EQ(race.store.getInt(keys::boosts), 0);
  EXPECT_TRUE(race.visible("boostPanel"));
}

TEST(RaceOffers, ASupplyForCashTakesExactlyFiveHundred) {
  // Four supplies at two cash levels make eight races, each built afresh so that no stock or cash
  // carries over.
  for (const Supply& s : supplies())
    for (int cash : {499, 500}) {
      DesertRace race({.level = 6, .cash = cash});
      openPanel(race, s);
      ASSERT_TRUE(race.press(s.coin)) << s.coin;
      const bool bought = cash >= 500;
      // At 499 the cash is untouched, the stock stays 0 and the panel stays up; at 500 the cash
      // drops to 0, the stock becomes coinAmount and the panel closes.
      EXPECT_EQ(race.store.getInt(keys::cash), bought ? 0 : 499) << s.coin;
      EXPECT_EQ(race.store.getInt(s.key), bought ? s.coinAmount : 0) << s.coin;
      EXPECT_EQ(race.visible(s.panel), !bought) << s.coin << " " << cash;
    }
}

TEST(RaceOffers, BoostsBoughtFillTheBoostGauge) {
  DesertRace race({.level = 6, .cash = 500});
  openPanel(race, supplies()[0]);
  // The gauge is emptied after the panel opens, so a full bar at the end can come only from the
  // purchase.
  race.ui->findElement("boostFG")->get<UiImage>()->setFillAmount(0.0f);
  ASSERT_TRUE(race.press("boost_coin"));
  EXPECT_EQ(race.ui->fillOf("boostFG").value_or(-1.0f), 1.0f);
}

} // namespace
