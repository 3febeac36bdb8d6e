// The flyover ramp the hurdle sets and the canyon build: a bike that rides up it flies and lands
// back on the road; one that rides past it beside the deck is not thrown.

#include "tests/game/RaceFixture.h"

#include "game/player/tiltControl.h"
#include "game/scenes/HurdlePieces.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dr;
using namespace dr::game;
using dr::test::RaceFixture;

namespace {

struct Ride {
  float top = 0.0f;      // highest the bike got
  float airborne = 0.0f; // seconds above the road
  bool flyover = false;  // the flight was started
  Vec3 end{0.0f};
  bool crashed = false;
};

// The bike rides 9 s on a straight road with a ramp 40 ahead at `offset` from its lane.
Ride rideAt(float offset) {
  RaceFixture race({.level = 3});
  SceneObject& holder = race.engine.createObject("hurdles");
  buildFlyoverRamp(race.engine, holder, {2.2f + offset, 0.0f, -860.0f}, 0);
  race.startRace();
  shared::tiltControl::startTiltAfterCam = true;
  Ride ride;
  for (int i = 0; i < 60 * 9; ++i) {
    race.frames(1);
    ride.top = std::max(ride.top, race.position().y);
    if (race.position().y > 0.3f) ride.airborne += 1.0f / 60.0f;
    ride.flyover = ride.flyover || race.bike->flyoverStart;
  }
  ride.end = race.position();
  ride.crashed = race.rider().crash || shared::heavyBikeTurns::isdead;
  return ride;
}

TEST(FlyoverRamp, ABikeOnItsCentreLineFliesAndLandsOnTheRoad) {
  const Ride ride = rideAt(0.0f);
  EXPECT_TRUE(ride.flyover);
  EXPECT_GT(ride.top, 2.0f); // the deck's top is 1.5 up
  EXPECT_GT(ride.airborne, 0.8f);
  EXPECT_FALSE(ride.crashed);
  EXPECT_NEAR(ride.end.y, 0.0f, 0.05f); // back on the road
  EXPECT_GT(ride.end.z, -830.0f);       // and riding on
}

TEST(FlyoverRamp, TheEntranceLinesUpABikeSlightlyOffTheCentre) {
  const Ride ride = rideAt(0.2f); // steered to 0.15 off the centre line
  EXPECT_TRUE(ride.flyover);
  EXPECT_GT(ride.top, 2.0f);
  EXPECT_FALSE(ride.crashed);
  EXPECT_NEAR(ride.end.x, 2.2f + 0.2f - 0.15f, 1e-3f);
}

TEST(FlyoverRamp, ABikeWellBesideItRidesPast) {
  const Ride ride = rideAt(0.8f);
  EXPECT_LT(ride.top, 0.1f);
  EXPECT_FALSE(ride.crashed);
  EXPECT_GT(ride.end.z, -830.0f);
}

} // namespace
