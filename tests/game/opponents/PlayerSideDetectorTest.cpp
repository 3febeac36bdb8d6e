// Where the side detectors put the player, and the narrow road's drop-back.
#include "game/opponents/PlayerSideDetector.h"
#include "tests/game/RivalFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace dr;
using namespace dr::game;
using dr::test::RivalFixture;

namespace {

struct SideCase {
  std::string name;
  int level;
  float dx; // player x − rival x
  bool left, right, ahead;
};

class SideDetection : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideDetection, FromThePlayersLateralOffset) {
  const SideCase& c = GetParam();
  RivalFixture race({.level = c.level});
  const int seat = c.level == 1 ? 1 : 0;
  race.park(1 - seat);
  RivalRacerAI& ai = race.racer(seat);
  ai.setEnabled(false);
  ai.FollowPlayer = false; // no drop-back
  race.place(seat, 0.0f, -c.dx);
  race.engine.time().setScale(0.0f);
  race.frames(1);
  EXPECT_EQ(ai.playerLeftSide, c.left);
  EXPECT_EQ(ai.playerRightSide, c.right);
  EXPECT_EQ(ai.playerAhead, c.ahead);
  if (!c.ahead) {
    EXPECT_EQ(race.melee(seat).left, c.right); // the kick goes toward the player
  }
}

INSTANTIATE_TEST_SUITE_P(Offsets, SideDetection,
                         ::testing::Values(SideCase{"narrowInLine", 3, 0.34f, false, false, true},
                                           SideCase{"narrowRight", 3, 0.36f, false, true, false},
                                           SideCase{"narrowLeft", 3, -0.36f, true, false, false},
                                           SideCase{"wideInLine", 1, 2.24f, false, false, true},
                                           SideCase{"wideRight", 1, 2.26f, false, true, false},
                                           SideCase{"wideLeft", 1, -2.26f, true, false, false}),
                         [](const ::testing::TestParamInfo<SideCase>& info) { return info.param.name; });

// The left-edge rival never holds the outside line against the player: with the player on its
// left it falls back 5, pinned to the road's left edge, which puts the player on its inside again.
TEST(SideDetection, TheNarrowRoadsLeftRivalDropsBackWhenThePlayerIsOnItsOutside) {
  RivalFixture race;
  race.park(1);
  RivalRacerAI& ai = race.racer(0);
  ai.setEnabled(false);
  ai.FollowPlayer = true;
  race.place(0, 0.0f, 0.36f);
  race.engine.time().setScale(0.0f);
  const float z = race.root(0).transform().position().z;
  race.frames(1);
  EXPECT_NEAR(race.root(0).transform().position().z, z - 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(race.root(0).transform().position().x, 0.95f);
  EXPECT_TRUE(ai.playerLeftSide);
  race.frames(2);
  EXPECT_NEAR(race.root(0).transform().position().z, z - 5.0f, 1e-3f);
  EXPECT_TRUE(ai.playerRightSide);
}

TEST(SideDetection, ThePlayerOnTheInsideDoesNotPushTheRivalBack) {
  RivalFixture race;
  race.park(1);
  RivalRacerAI& ai = race.racer(0);
  ai.setEnabled(false);
  ai.FollowPlayer = true;
  race.place(0, 0.0f, -0.5f);
  race.engine.time().setScale(0.0f);
  const Vec3 at = race.root(0).transform().position();
  race.frames(3);
  EXPECT_EQ(race.root(0).transform().position(), at);
  EXPECT_TRUE(ai.playerRightSide);
}

} // namespace
