// What a hit does to a rival: the payout per weapon name, the damage and the health bar, the
// knock-out with its statistics, counters and crash view, and the way out of the race and back.
#include "engine/platform/SettingsStore.h"
#include "game/content/RivalLooks.h"
#include "game/core/ProfileKeys.h"
#include "game/opponents/PlayerSideDetector.h"
#include "game/player/heavyBikeTurnControls.h"
#include "tests/game/RivalFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace dr;
using namespace dr::game;
using dr::test::RivalFixture;

namespace {

struct CameraDouble : CameraViews {
  int crashViews = 0;
  void changeCamView() override {}
  void oppoCrashCam() override { ++crashViews; }
};

constexpr float kWobbleOver = 1.1f; // seconds: the wobble clip has ended

struct WeaponCase {
  std::string weapon;
  int payout;          // per hit, once per wobble
  int hitsToKnockOut;  // each after the last wobble ended
  const char* counter; // the persisted knock-out counter
  bool crashView;
};

class WeaponHits : public ::testing::TestWithParam<WeaponCase> {};

TEST_P(WeaponHits, PayWeighAndKnockOut) {
  const WeaponCase& c = GetParam();
  RivalFixture race;
  CameraDouble camera;
  RivalCrashBase& crash = race.crash(0);
  crash.mainCam = &camera;
  const int scoreBefore = shared::heavyBikeTurnControls::score;
  for (int hit = 1; hit <= c.hitsToKnockOut; ++hit) {
    crash.opponentAttacked(c.weapon);
    EXPECT_EQ(shared::heavyBikeTurnControls::score - scoreBefore, hit * c.payout) << hit;
    if (hit < c.hitsToKnockOut) {
      EXPECT_EQ(shared::endlessmodeGraphics::crashedOpponent, 0) << hit;
      race.seconds(kWobbleOver);
    }
  }
  EXPECT_EQ(shared::heavyBikeTurns::score, c.hitsToKnockOut * c.payout);
  EXPECT_EQ(shared::heavyBikeTurns::opponentCrashedCash, c.hitsToKnockOut * c.payout);
  EXPECT_EQ(shared::endlessmodeGraphics::crashedOpponent, 1);
  EXPECT_EQ(shared::tiltControl::totalOppo, 9);
  EXPECT_TRUE(race.racer(0).itselfCrashed);
  EXPECT_TRUE(race.melee(0).crashed);
  EXPECT_EQ(crash.healthTexture, kHealthNone);
  EXPECT_EQ(camera.crashViews, c.crashView ? 1 : 0);
  for (const char* key : {keys::totalOpponentCrashed, keys::OpponentCrashedUsingAxe,
                          keys::OpponentCrashedUsingPistol, keys::OpponentCrashedUsingShotgun})
    EXPECT_EQ(race.store.getInt(key), std::string(key) == c.counter ? 1 : 0) << key;
}

INSTANTIATE_TEST_SUITE_P(
    ByName, WeaponHits,
    ::testing::Values(WeaponCase{"kick", 166, 3, keys::totalOpponentCrashed, true},
                      WeaponCase{"punch", 166, 3, keys::totalOpponentCrashed, true},
                      WeaponCase{"bat", 375, 2, keys::totalOpponentCrashed, true},
                      WeaponCase{"redBat", 375, 2, keys::totalOpponentCrashed, true},
                      WeaponCase{"axe", 1000, 1, keys::OpponentCrashedUsingAxe, true},
                      WeaponCase{"pistol", 1000, 1, keys::OpponentCrashedUsingPistol, false},
                      WeaponCase{"shotgun", 166, 1, keys::OpponentCrashedUsingShotgun, false},
                      WeaponCase{"missile", 1000, 1, keys::totalOpponentCrashed, true}),
    [](const ::testing::TestParamInfo<WeaponCase>& info) { return info.param.weapon; });

TEST(RivalCrash, ThreeBlowsShowThreeTwoOneOnTheBarAndKnockTheRiderOff) {
  RivalFixture race;
  RivalCrashBase& crash = race.crash(0);
  EXPECT_EQ(crash.healthTexture, kHealthFull);
  const char* bars[] = {kHealthTwo, kHealthOne, kHealthNone};
  for (int hit = 0; hit < 3; ++hit) {
    EXPECT_FALSE(race.melee(0).crashed);
    crash.opponentAttacked("kick");
    EXPECT_EQ(crash.healthTexture, bars[hit]) << hit;
    EXPECT_TRUE(race.melee(0).unstability || hit == 2);
    race.seconds(kWobbleOver);
  }
  EXPECT_TRUE(race.melee(0).crashed);
  EXPECT_TRUE(race.racer(0).itselfCrashed);
}

TEST(RivalCrash, AHitDuringTheWobbleNeitherPaysNorCountsAgain) {
  RivalFixture race;
  RivalCrashBase& crash = race.crash(0);
  crash.opponentAttacked("bat");
  crash.opponentAttacked("bat");
  EXPECT_EQ(shared::heavyBikeTurns::score, 375);
  EXPECT_EQ(crash.count, 2);
  race.seconds(kWobbleOver);
  crash.opponentAttacked("bat");
  EXPECT_EQ(shared::heavyBikeTurns::score, 750);
  EXPECT_EQ(shared::endlessmodeGraphics::crashedOpponent, 1);
}

TEST(RivalCrash, TheWobblesEndLetsTheRivalKickBack) {
  RivalFixture race;
  RivalMeleeBase& melee = race.melee(0);
  melee.isAttacking = true;
  melee.attackOnce = false;
  race.crash(0).opponentAttacked("kick");
  EXPECT_TRUE(melee.unstability);
  race.seconds(kWobbleOver + RivalMeleeBase::kCoolSeconds);
  EXPECT_FALSE(melee.unstability);
  EXPECT_FALSE(melee.isAttacking);
  EXPECT_TRUE(melee.attackOnce);
}

// Out of the race 3 s after the knock-out, parked 200 behind on its lane; back 3 s later, 5 behind
// the player on the left edge (two rivals ride: this one returns).
TEST(RivalCrash, AKnockedOutRivalIsParkedThenRacesAgainBehindThePlayer) {
  RivalFixture race;
  RivalCrashBase& crash = race.crash(0);
  RivalRacerAI& ai = race.racer(0);
  race.seconds(2.5f); // past the entry
  crash.opponentAttacked("axe");
  race.seconds(3.05f);
  EXPECT_FALSE(ai.FollowPlayer);
  EXPECT_FALSE(ai.itselfCrashed);
  EXPECT_NEAR(race.root(0).transform().position().z - race.position().z, -200.0f, 1.0f);
  EXPECT_EQ(crash.healthTexture, kHealthFull);
  EXPECT_EQ(crash.count, 0);
  race.seconds(3.0f);
  EXPECT_TRUE(ai.FollowPlayer);
  EXPECT_NEAR(race.root(0).transform().position().z - race.position().z, -5.0f, 1.0f);
}

TEST(RivalCrash, APistolShotAtTheEdgeKeepsTheRivalToALaneJustInside) {
  RivalFixture race;
  race.seconds(2.5f);
  race.racer(0).FollowPlayer = true;
  race.place(0, 0.0f, 0.9f - race.position().x);
  race.crash(0).opponentAttacked("pistol");
  EXPECT_TRUE(race.racer(0).attackedThroughGun);
  EXPECT_FLOAT_EQ(race.racer(0).extendedxPosition, 1.2f);
  EXPECT_FLOAT_EQ(race.root(0).transform().position().x, 1.2f);
  race.seconds(3.05f); // out of the race: the lane is let go
  EXPECT_FALSE(race.racer(0).attackedThroughGun);
}

// The level-one rival's crash component counts a hit as one point whatever the weapon, pays
// nothing and keeps the counters, and the player's blows reach it as they reach the others.
TEST(RivalCrash, TheLevelOneRivalCountsEveryHitAsOnePointAndPaysNothing) {
  RivalFixture race({.level = 1});
  RivalCrashBase& crash = race.crash(1);
  EXPECT_EQ(crash.className(), "level1Crashed");
  for (int hit = 0; hit < 3; ++hit) {
    crash.opponentAttacked("axe");
    EXPECT_EQ(crash.damage(), hit == 2 ? 0 : hit + 1);
    race.seconds(kWobbleOver);
  }
  EXPECT_EQ(shared::heavyBikeTurns::score, 0);
  EXPECT_EQ(shared::endlessmodeGraphics::crashedOpponent, 1);
  EXPECT_EQ(race.store.getInt(keys::OpponentCrashedUsingAxe), 0);
}

TEST(RivalCrash, ThePlayersPunchLandsOnTheLevelOneRival) {
  RivalFixture race({.level = 1});
  race.seconds(2.5f);
  race.park(0);
  race.racer(1).setEnabled(false);
  race.root(1).get<PlayerSideDetector>()->setEnabled(false);
  race.place(1, 0.0f, -0.45f);
  race.setSpeeds(0.0f, 0.0f, 1);
  heavyBikeTurnControls& rider = race.rider();
  shared::heavyBikeTurnControls::startGame = true;
  rider.isAttacking = true;
  rider.callOnce = true;
  race.frames(2);
  EXPECT_EQ(race.crash(1).damage(), 1);
}

} // namespace
