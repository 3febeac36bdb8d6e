// How a close rival (newLevelHarley) pulls its speed toward the player's, one frame at a time.
#include "tests/game/RivalFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace dr;
using namespace dr::game;
using dr::test::RivalFixture;

namespace {

constexpr float kPlayerSpeed = 11.8f;
constexpr float kPlayerTorque = 185.0f;

struct SpeedCase {
  std::string name;
  float dz;         // rival z − player z before the frame
  float speed;      // rival's speed before
  float torque;     // rival's motor torque before
  bool flag;        // it was once no faster than the player
  bool boost;       // the player boosts
  bool skipClicked; // the player's rider was respawned on the spot
  float wantTorque;
  float wantSpeed;
  float wantDz;
};

class SpeedMatching : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedMatching, OneFrame) {
  const SpeedCase& c = GetParam();
  RivalFixture race;
  race.park(1);
  RivalRacerAI& ai = race.racer(0);
  ai.FollowPlayer = true;
  ai.flag = c.flag;
  ai.own_vel_magnitude = c.speed;
  race.rearWheel().motorTorque = kPlayerTorque;
  ai.wheel_r->motorTorque = c.torque;
  ai.wheel_r->brakeTorque = 0.0f;
  race.place(0, c.dz, -0.5f);
  race.setSpeeds(kPlayerSpeed, c.speed, 0);
  shared::heavyBikeTurns::boostbool = c.boost;
  race.rider().skipClicked = c.skipClicked;
  // Without a physics step only the rival's own rules move anything; the held-back rival needs
  // the one step in which it is put back.
  race.engine.time().setFixedStep(1.0f / 60.0f);
  race.engine.time().setScale(c.skipClicked ? 1.0f : 0.0f);
  race.frames(1);
  EXPECT_NEAR(ai.wheel_r->motorTorque, c.wantTorque, 1e-3f);
  // The held-back rival drops from its reset height and the player rides on for the step.
  EXPECT_NEAR(glm::length(race.rivalBody(0).velocity()), c.wantSpeed, c.skipClicked ? 0.2f : 1e-3f);
  EXPECT_NEAR(race.root(0).transform().position().z - race.position().z, c.wantDz,
              c.skipClicked ? 0.25f : 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SpeedMatching,
    ::testing::Values(
        // More than 3 behind: 2 more torque a frame, the speed left to the wheel.
        SpeedCase{"behind", -10.0f, 5.0f, 100.0f, false, false, false, 102.0f, 5.0f, -10.0f},
        SpeedCase{"behindAtTheCeiling", -10.0f, 5.0f, 639.0f, true, false, false, 640.0f, 5.0f, -10.0f},
        // Within 3 behind: nothing changes.
        SpeedCase{"within3Behind", -2.0f, 5.0f, 100.0f, false, false, false, 100.0f, 5.0f, -2.0f},
        // Less than 0.32 ahead: side by side, 1 % faster.
        SpeedCase{"within032Ahead", 0.2f, 11.0f, 100.0f, false, false, false, 100.0f, kPlayerSpeed * 1.01f,
                  0.0f},
        // Faster on the first pass: braking in steps.
        SpeedCase{"firstPass", 5.0f, 20.0f, 100.0f, false, false, false, 94.0f, 18.0f, 5.0f},
        // Faster on a later pass: at once the player's torque and three quarters of its speed.
        SpeedCase{"laterPass", 5.0f, 20.0f, 100.0f, true, false, false, kPlayerTorque, 0.75f * kPlayerSpeed,
                  5.0f},
        SpeedCase{"slowerAhead", 5.0f, 8.0f, 100.0f, false, false, false, kPlayerTorque, 0.75f * kPlayerSpeed,
                  5.0f},
        // The player boosts: the rival loses 2 torque and half a unit of speed a frame.
        SpeedCase{"boost", -10.0f, 10.0f, 100.0f, true, true, false, 98.0f, 9.5f, -10.0f},
        SpeedCase{"boostAtTorque15", -10.0f, 10.0f, 15.0f, true, true, false, 15.0f, 10.0f, -10.0f},
        // Respawned on the spot: held 100 behind, stopped, then catching up again.
        SpeedCase{"skipClicked", -1.0f, 11.0f, 300.0f, true, false, true, 2.0f, 0.0f, -100.0f}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST(RacerSpeed, ABoostSendsTheRivalToItsEntryLane) {
  RivalFixture race;
  race.park(1);
  RivalRacerAI& ai = race.racer(0);
  ai.FollowPlayer = true;
  ai.own_vel_magnitude = 10.0f;
  ai.xPosition = 3.0f;
  ai.wheel_r->motorTorque = 100.0f;
  shared::heavyBikeTurns::boostbool = true;
  race.engine.time().setScale(0.0f);
  race.frames(1);
  EXPECT_FLOAT_EQ(ai.xPosition, ai.intendedxPosition);
}

// A rival reset 100 behind at a standstill adds torque until it is level, and never more than
// the ceiling, which still brings it level within a few seconds.
TEST(RacerSpeed, ARivalFarBehindComesLevelWithinSecondsUnderTheTorqueCeiling) {
  RivalFixture race;
  race.park(1);
  RivalRacerAI& ai = race.racer(0);
  race.seconds(2.5f); // past the entry
  race.bikeObject->transform().setPosition({2.2f, 0.0f, -500.0f});
  ai.FollowPlayer = true;
  race.setSpeeds(11.8f, 11.8f, 0);
  race.rearWheel().motorTorque = kPlayerTorque;
  race.bike->motor_power = static_cast<int>(kPlayerTorque);
  ai.resetPosition();
  float highest = 0.0f;
  int frames = 0;
  while (race.root(0).transform().position().z < race.position().z - 3.0f && frames < 60 * 20) {
    race.frames(1);
    highest = std::max(highest, ai.wheel_r->motorTorque);
    ++frames;
  }
  EXPECT_LE(highest, RivalRacerAI::kTorqueCeiling);
  EXPECT_LT(frames, 60 * 9) << "level after " << frames / 60.0f << " s";
  std::printf("a rival reset 100 behind is level after %.1f s, torque at most %.0f\n", frames / 60.0f,
              highest);
}

} // namespace

namespace {

// A rival catching up that is wedged (held still by a frozen body) for kStuckSeconds is put back
// kResetBehind behind the player at the player's pace, then gets kStuckGraceSeconds before the
// rule can fire again; one that moves, or that is not behind, is left alone.
struct StuckCase {
  std::string name;
  float dz;       // rival z − player z
  bool wedged;    // held still
  float seconds;  // how long
  int wantResets; // times put back
};

class StuckRival : public ::testing::TestWithParam<StuckCase> {};

TEST_P(StuckRival, ResetRule) {
  const StuckCase& c = GetParam();
  RivalFixture race;
  race.park(1);
  RivalRacerAI& ai = race.racer(0);
  race.seconds(2.5f); // past the entry
  ai.FollowPlayer = true;
  race.rearWheel().motorTorque = kPlayerTorque;
  race.bike->motor_power = static_cast<int>(kPlayerTorque);
  race.body().setFrozen(Freeze::All); // the player stands, so the gap stays what it is
  race.place(0, c.dz, -0.5f);
  race.setSpeeds(0.0f, 0.0f, 0);
  if (c.wedged) race.rivalBody(0).setFrozen(Freeze::All);
  int resets = 0;
  float lastStuck = ai.stuckSeconds;
  for (int f = 0; f < static_cast<int>(c.seconds * 60.0f); ++f) {
    race.frames(1);
    if (ai.stuckSeconds < lastStuck - 0.5f) { // the timer starts over on the grace: a reset
      ++resets;
      EXPECT_NEAR(race.root(0).transform().position().z, race.position().z - RivalRacerAI::kResetBehind, 1.0f)
          << c.name;
      EXPECT_NEAR(ai.stuckSeconds, -RivalRacerAI::kStuckGraceSeconds, 0.05f) << c.name;
      if (c.wedged) race.rivalBody(0).setFrozen(Freeze::All); // wedged again where it lands
    }
    lastStuck = ai.stuckSeconds;
  }
  EXPECT_EQ(resets, c.wantResets) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rules, StuckRival,
                         ::testing::Values(StuckCase{"wedgedJustUnderASecond", -20.0f, true, 0.95f, 0},
                                           StuckCase{"wedgedASecond", -20.0f, true, 1.1f, 1},
                                           // After a reset: 3 s of grace, then another second wedged.
                                           StuckCase{"wedgedWithinTheGrace", -20.0f, true, 1.1f + 3.9f, 1},
                                           StuckCase{"wedgedPastTheGrace", -20.0f, true, 1.1f + 4.1f, 2},
                                           StuckCase{"movingBehind", -20.0f, false, 2.0f, 0},
                                           StuckCase{"stillButWithinTheMargin", -2.0f, true, 2.0f, 0},
                                           StuckCase{"stillAhead", 10.0f, true, 2.0f, 0}),
                         [](const ::testing::TestParamInfo<StuckCase>& info) { return info.param.name; });

} // namespace
