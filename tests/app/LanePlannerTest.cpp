// The autopilot's way through the rows of obstacles ahead.

#include "app/LanePlanner.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dr::app;

namespace {

constexpr float kReach = 0.23f; // sideways per unit forward, as the autopilot counts on it

Obstacle car(float x, float ahead) { return {x, ahead, 0.9f + 0.15f + 0.25f, 2.1f}; }

TEST(LanePlanner, WithNothingAheadItHeadsForTheMiddle) {
  EXPECT_FLOAT_EQ(LanePlanner(kReach).plan(1.5f, {}), 2.8f);
}

TEST(LanePlanner, PassesACarOnTheSideWithMoreRoom) {
  const float x = LanePlanner(kReach).plan(2.0f, {car(2.0f, 30.0f)});
  EXPECT_FALSE(LanePlanner::blocks(car(2.0f, 30.0f), x));
  EXPECT_GT(x, 3.3f); // the right: 2 + 1.3 and more; the left has too little road
}

TEST(LanePlanner, WeavesBetweenStaggeredCarsItCouldNotPassInOneLane) {
  // Right lane blocked at 20 ahead, left lane at 45: a single lane would meet one of them.
  const std::vector<Obstacle> ahead = {car(3.7f, 20.0f), car(1.8f, 45.0f)};
  const float first = LanePlanner(kReach).plan(3.0f, ahead);
  EXPECT_LT(first, 2.4f); // left of the first car
  // Once past the first car, it crosses over for the second.
  const float second = LanePlanner(kReach).plan(first, {car(1.8f, 20.0f)});
  EXPECT_GT(second, 3.0f);
}

TEST(LanePlanner, NeverPlansAMoveTheSteeringCannotMake) {
  // A car just ahead, right in the lane; the free side is out of reach this close.
  const float x = LanePlanner(kReach).plan(2.8f, {car(2.8f, 2.0f)});
  EXPECT_LE(std::fabs(x - 2.8f), kReach * 2.0f + 0.1f);
}

TEST(LanePlanner, RidesAFlyoverRampOnItsCentreLineWhenTheWayIsClear) {
  const Obstacle ramp{2.4f, 25.0f, 0.0f, 2.05f, true};
  const float x = LanePlanner(kReach).plan(2.6f, {ramp});
  EXPECT_LE(std::fabs(x - 2.4f), LanePlanner::kRampLane);
  // Its edges catch a bike; well beside it is free.
  EXPECT_TRUE(LanePlanner::blocks(ramp, 2.4f + 0.5f));
  EXPECT_FALSE(LanePlanner::blocks(ramp, 2.4f + 0.9f));
  EXPECT_FALSE(LanePlanner::blocks(ramp, 2.4f));
}

TEST(LanePlanner, LeavesTheRampAloneWhenACarStandsJustBeyondIt) {
  // Too close after the deck to steer round once down: the ramp's line is no way through.
  const Obstacle ramp{2.4f, 20.0f, 0.0f, 2.05f, true};
  const float x = LanePlanner(kReach).plan(2.4f, {ramp, car(2.4f, 27.0f)});
  EXPECT_GT(std::fabs(x - 2.4f), LanePlanner::kRampEdge - 0.01f);
}

TEST(LanePlanner, KeepsClearOfARoadWorksBarrierWithinItsReach) {
  const Obstacle barrier{0.3f, 25.0f, 3.0f, 3.0f};
  EXPECT_GE(LanePlanner(kReach).plan(2.0f, {barrier}), 3.3f);
}

} // namespace
