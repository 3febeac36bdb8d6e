// A rival's kicks reaching the player: the rays of the real rival tree against the real bike.
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/turnLevelcontrols.h"
#include "tests/game/RivalFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace dr;
using namespace dr::game;
using dr::test::RivalFixture;

namespace {

// The left rival 0.4 to the player's left, level with it, for `seconds`; `each` runs before
// every frame. The racer AI is off so that the rival stays there.
struct Beside {
  RivalFixture race;
  int kicks = 0;
  bool wasAttacking = false;
  explicit Beside(int bikeCount = 1) : race({.bikeCount = bikeCount}) {
    race.park(1);
    race.racer(0).setEnabled(false);
  }
  void ride(float seconds, const std::function<void()>& each = {}) {
    for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
      if (each) each();
      race.place(0, 0.0f, -0.4f);
      race.rivalBody(0).setVelocity(race.body().velocity());
      race.frames(1);
      const bool attacking = race.melee(0).isAttacking;
      if (attacking && !wasAttacking) ++kicks;
      wasAttacking = attacking;
    }
  }
};

TEST(RivalMelee, KicksWobbleThePlayerTwiceAndCrashItOnTheThird) {
  Beside b;
  heavyBikeTurnControls& rider = b.race.rider();
  b.ride(0.2f);
  EXPECT_EQ(b.kicks, 1);
  EXPECT_EQ(rider.attackCount, 1);
  EXPECT_TRUE(rider.unstability);
  EXPECT_FALSE(rider.crash);
  b.ride(1.3f); // the kick and its cool-down end, so does the wobble; the next kick lands
  EXPECT_EQ(b.kicks, 2);
  EXPECT_EQ(rider.attackCount, 2);
  EXPECT_FALSE(rider.crash);
  b.ride(1.3f);
  EXPECT_EQ(rider.attackCount, 3);
  EXPECT_TRUE(rider.crash);
  EXPECT_TRUE(shared::heavyBikeTurnControls::isdead);
}

// The rider is told by its controller: the Harley's rider object is "fatguy", with no "Fat" in it.
TEST(RivalMelee, TheHarleyRiderIsKickedThroughItsOwnController) {
  Beside b(2);
  turnLevelcontrols& harley = *b.race.bike->harleyBikescript;
  b.ride(0.2f);
  EXPECT_EQ(b.race.melee(0).bikeNo, 0);
  EXPECT_EQ(b.race.racer(0).playerBikeID, 0);
  EXPECT_EQ(harley.attackCount, 1);
  EXPECT_TRUE(harley.unstability);
}

TEST(RivalMelee, OneKickLandsAtMostOneBlow) {
  Beside b;
  b.ride(0.9f); // the whole kick
  EXPECT_EQ(b.kicks, 1);
  EXPECT_EQ(b.race.rider().attackCount, 1);
  EXPECT_FALSE(b.race.melee(0).callOnce);
}

TEST(RivalMelee, AShieldTakesTheKick) {
  Beside b;
  b.race.bike->turnShieldOn();
  b.ride(0.2f);
  EXPECT_EQ(b.race.rider().attackCount, 0);
  EXPECT_EQ(b.race.bike->shieldCounter, heavyBikeTurns::kShieldCharges - 1);
}

TEST(RivalMelee, APlayerStrikingAtThatMomentTakesNoBlowAndTheKickIsSpent) {
  Beside b;
  b.ride(0.2f, [&b] {
    b.race.rider().isAttacking = true;
    b.race.rider().callOnce = false; // its own blow is spent, so the rival does not wobble
  });
  EXPECT_EQ(b.kicks, 1);
  EXPECT_EQ(b.race.rider().attackCount, 0);
  EXPECT_FALSE(b.race.melee(0).callOnce);
}

struct GuardCase {
  std::string name;
  std::function<void(RivalFixture&)> hold; // run before every frame
};

class NoKick : public ::testing::TestWithParam<GuardCase> {};

TEST_P(NoKick, WhileThePlayerCannotBeStruck) {
  Beside b;
  b.ride(2.5f, [&b] { GetParam().hold(b.race); });
  EXPECT_EQ(b.kicks, 0);
  EXPECT_EQ(b.race.rider().attackCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Guards, NoKick,
    ::testing::Values(GuardCase{"playerDown", [](RivalFixture& r) { r.rider().crash = true; }},
                      GuardCase{"jumping", [](RivalFixture& r) { r.bike->isJumping = true; }},
                      GuardCase{"flyOver", [](RivalFixture& r) { r.bike->flyoverStart = true; }},
                      GuardCase{"levelCleared",
                                [](RivalFixture&) { shared::heavyBikeTurnControls::levelClear = true; }},
                      GuardCase{"rivalWobbling", [](RivalFixture& r) { r.melee(0).unstability = true; }},
                      GuardCase{"rivalKnockedOut", [](RivalFixture& r) { r.melee(0).crashed = true; }}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

TEST(RivalMelee, NoKickFromTooFarAlongTheRoad) {
  RivalFixture race;
  race.park(1);
  race.racer(0).setEnabled(false);
  for (int f = 0; f < 120; ++f) {
    race.place(0, 10.5f, -0.45f);
    race.frames(1);
    EXPECT_FALSE(race.melee(0).isAttacking);
  }
  EXPECT_FALSE(race.melee(0).raycast);
}

} // namespace
