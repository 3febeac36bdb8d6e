// How fast the tuned bike goes on a straight road, as the HUD shows it (velocity × 7.5 km/h).
#include "../RaceFixture.h"

#include "engine/physics/BoxCollider.h"
#include "game/core/PhysicsLayers.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::RaceFixture;
using dr::test::RaceOptions;

namespace {

struct SpeedCase {
  int level;
  int target;
  float passBy;  // seconds: the speed is above `atLeast` from then on
  float atLeast; // km/h
  float below;   // km/h, never reached
};

class BikeSpeed : public ::testing::TestWithParam<SpeedCase> {};

// The highest HUD speed before and after `passBy`, over 40 s of racing.
TEST_P(BikeSpeed, ReachesAndHoldsTheLevelsSpeed) {
  const SpeedCase c = GetParam();
  RaceFixture race({.level = c.level});
  race.startRace();
  float lowestAfter = 1e9f;
  float highest = 0.0f;
  int firstAbove = 0;
  for (int frame = 1; frame <= 40 * 60; ++frame) {
    race.frames(1);
    const float kmh = race.hudSpeed();
    highest = std::max(highest, kmh);
    if (frame >= c.passBy * 60.0f) lowestAfter = std::min(lowestAfter, kmh);
    if (!firstAbove && kmh > c.atLeast) firstAbove = frame;
  }
  EXPECT_EQ(shared::heavyBikeTurns::motor_power, c.target);
  EXPECT_GT(lowestAfter, c.atLeast);
  EXPECT_LT(highest, c.below);
  RecordProperty("cruise_kmh", std::to_string(race.hudSpeed()));
  std::printf("level %d, target %d: above %.0f km/h after %.2f s; %.1f km/h after 40 s (top %.1f)\n", c.level,
              c.target, c.atLeast, firstAbove / 60.0f, race.hudSpeed(), highest);
}

INSTANTIATE_TEST_SUITE_P(Levels, BikeSpeed,
                         ::testing::Values(SpeedCase{1, 185, 10.0f, 80.0f, 100.0f},
                                           SpeedCase{2, 250, 10.0f, 100.0f, 130.0f},
                                           SpeedCase{5, 230, 10.0f, 100.0f, 120.0f},
                                           SpeedCase{17, 280, 15.0f, 120.0f, 145.0f}));

// Riding at the normal target until steady, then `seconds` at the boost target.
float speedAfterBoost(float seconds) {
  RaceFixture race({.level = 1});
  race.startRace();
  race.seconds(15.0f);
  const float cruise = race.hudSpeed();
  shared::heavyBikeTurns::boostbool = true;
  race.seconds(seconds);
  return race.hudSpeed() / cruise;
}

} // namespace

TEST(BikeSpeed, AFiveSecondBoostCostsAtMostFifteenPercent) {
  const float kept = speedAfterBoost(5.0f);
  std::printf("after 5 s of boost: %.1f %% of cruise speed\n", 100.0f * kept);
  EXPECT_GE(kept, 0.85f);
  EXPECT_LT(kept, 0.99f); // the boost target is lower: the bike does coast
}

TEST(BikeSpeed, BrakingWhenTheRaceStopsEndsWithinAFewMetres) {
  RaceFixture race({.level = 1});
  race.startRace();
  race.seconds(15.0f);
  const float from = race.hudSpeed();
  const float z = race.position().z;
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Pause);
  race.seconds(5.0f);
  const float distance = race.position().z - z;
  std::printf("braking from %.1f km/h: stopped in %.2f m\n", from, distance);
  EXPECT_LT(race.hudSpeed(), 0.5f);
  EXPECT_LT(distance, 5.0f);
  EXPECT_EQ(race.rearWheel().brakeTorque, race.rearWheel().motorTorque + 150.0f);
}

TEST(BikeSpeed, WaitsAtTheStartWithItsBrakeOn) {
  RaceFixture race({.level = 2});
  race.seconds(5.0f);
  EXPECT_NEAR(race.position().z, RaceFixture::kStartZ, 0.01f);
  EXPECT_EQ(race.rearWheel().motorTorque, 20.0f);
  EXPECT_EQ(race.rearWheel().brakeTorque, 170.0f);
}

namespace {

// Roll and pitch of the bike in degrees, each in -180..180.
Vec3 tilt(RaceFixture& race) {
  const Vec3 up = race.bikeObject->transform().up();
  const Vec3 fwd = race.bikeObject->transform().forward();
  return {glm::degrees(std::asin(glm::clamp(-fwd.y, -1.0f, 1.0f))), 0.0f,
          glm::degrees(std::atan2(-up.x, up.y))};
}

} // namespace

TEST(BikeSpeed, StaysUprightOnAFlatRoad) {
  RaceFixture race({.level = 17});
  race.startRace();
  float worst = 0.0f;
  for (int i = 0; i < 30 * 60; ++i) {
    race.frames(1);
    const Vec3 t = tilt(race);
    worst = std::max({worst, std::fabs(t.x), std::fabs(t.z)});
  }
  EXPECT_LT(worst, 1.0f);
  EXPECT_NEAR(race.position().x, 2.2f, 0.05f);
  EXPECT_NEAR(race.position().y, 0.0f, 0.05f);
}

TEST(BikeSpeed, StaysUprightOverRamps) {
  RaceFixture race({.level = 2});
  // Three 12° ramps across the road, 1 m high at the lip.
  for (int i = 0; i < 3; ++i) {
    SceneObject& ramp = race.engine.createObject("Ramp " + std::to_string(i));
    ramp.setLayer(layers::Ahead);
    const float length = 1.0f / std::sin(glm::radians(12.0f));
    const float z = -800.0f + 150.0f * static_cast<float>(i);
    ramp.transform().setPosition({2.2f, 0.5f * std::sin(glm::radians(12.0f)) * length - 0.1f, z});
    ramp.transform().setEulerAngles({-12.0f, 0.0f, 0.0f});
    ramp.add<BoxCollider>(Vec3{6.0f, 0.2f, length});
  }
  race.startRace();
  float highest = 0.0f;
  float worstRoll = 0.0f;
  for (int i = 0; i < 40 * 60; ++i) {
    race.frames(1);
    highest = std::max(highest, race.position().y);
    worstRoll = std::max(worstRoll, std::fabs(tilt(race).z));
  }
  EXPECT_GT(highest, 1.0f);                               // it did fly
  EXPECT_GT(race.position().z, -800.0f + 300.0f + 50.0f); // over all three
  EXPECT_LT(worstRoll, 1.0f);
  const Vec3 t = tilt(race);
  EXPECT_LT(std::fabs(t.x), 2.0f); // back on its wheels
  EXPECT_NEAR(race.position().y, 0.0f, 0.05f);
  EXPECT_GT(race.hudSpeed(), 100.0f);
}
