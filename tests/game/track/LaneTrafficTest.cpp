// Lane traffic: when a car wakes, how it drives and stops, its lane changes on levels 4 and 14,
// what the race state does to it, what a missile or a touch does, and how it clears its way.

#include "tests/game/RaceFixture.h"

#include "engine/physics/BoxCollider.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"
#include "game/track/carCollision.h"
#include "game/track/laneChangeCollision.h"
#include "game/track/newLevelCarMove.h"
#include "game/track/startMove.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::RaceFixture;
using dr::test::RaceOptions;

namespace {

// Who the cars measure themselves against: a marker that stays where it is put (the bike's body
// would settle and roll).
SceneObject& pacer(RaceFixture& race) {
  // The bike's position is read once, at creation; after that the marker moves when a test moves
  // it.
  SceneObject& p = race.engine.createObject("pacer");
  p.transform().setPosition(race.position());
  return p;
}

// Pointers into the fixture's engine, valid as long as the fixture. x() and z() read the root,
// which carries the drive down the road; the run-into test reads the body's position instead.
struct Car {
  SceneObject* root;
  startMove* move;
  newLevelCarMove* body;
  SceneObject* collider;
  float x() const { return root->transform().position().x; }
  float z() const { return root->transform().position().z; }
};

// A lane car as the race builds one: root turned back up the road, body, collider on layer 14.
Car laneCar(RaceFixture& race, float x, float ahead, const char* name = "laneCar1",
            SceneObject* player = nullptr) {
  Car c;
  c.root = &race.engine.createObject(name);
  // `ahead` counts from the marker when one is given and from the bike otherwise, so the distance
  // that decides waking is known at creation.
  c.root->transform().setPosition(
      {x, 0.0f, (player ? player->transform().position().z : race.position().z) + ahead});
  c.root->transform().setEulerAngles({0.0f, 180.0f, 0.0f});
  c.move = &c.root->add<startMove>();
  SceneObject& body = race.engine.createObject("laneCarBody", c.root);
  c.body = &body.add<newLevelCarMove>();
  c.move->player = c.body->player = player;
  // The nesting matters: root with startMove, then body with newLevelCarMove, then this collider.
  // Code that hits the collider climbs two parents to reach the car.
  c.collider = &race.engine.createObject("laneCarCollider", &body);
  c.collider->setTag("car");
  c.collider->setLayer(layers::PushedBack);
  // A centre at 0.7, half the height, rests the box on the road.
  c.collider->add<BoxCollider>(Vec3{1.8f, 1.4f, 4.2f}).setCenter({0.0f, 0.7f, 0.0f});
  c.collider->add<laneChangeCollision>();
  race.engine.createObject("wreck", c.root).setActive(false);
  // Runs the first frame here, so the wake check is done when the car is returned. A car within
  // range has by then already made its first move, and tests must read its z afterwards instead of
  // assuming the placed value.
  race.frames(1);
  return c;
}

TEST(LaneTraffic, WakesWhenThePlayerIsFortyBehindAndNotBefore) {
  RaceFixture race;
  SceneObject& player = pacer(race);
  const float z = player.transform().position().z;
  // Creating the second car runs another frame, so this one passes the wake check twice at 40.01
  // and still sleeps. Exactly 40 is enough for the other.
  Car far = laneCar(race, 2.42f, 40.01f, "far", &player);
  Car near = laneCar(race, 3.32f, 40.0f, "near", &player);
  EXPECT_FALSE(far.move->startMoving);
  EXPECT_FLOAT_EQ(far.z(), z + 40.01f);
  EXPECT_TRUE(near.move->startMoving);
  EXPECT_GT(near.z(), z + 40.0f) << "it drives off down the road";
}

TEST(LaneTraffic, DrivesSixUnitsASecondAndStopsForGoodOnceThePlayerIsPast) {
  RaceFixture race;
  SceneObject& player = pacer(race);
  Car car = laneCar(race, 2.42f, 10.0f, "laneCar1", &player);
  const float z0 = car.z();
  race.seconds(1.0f);
  // 6 units a second is 0.1 a frame at 60 frames a second, so the tolerance allows for one frame
  // more or less.
  EXPECT_NEAR(car.z() - z0, 6.0f, 0.15f);
  EXPECT_NEAR(car.x(), 2.42f, 1e-4f);
  // The player overtakes it: 1 past it after its next move.
  player.transform().setPosition({1.5f, 0.0f, car.z() + 1.1f});
  race.frames(1);
  EXPECT_FALSE(car.body->keepMoving);
  const float stopped = car.z();
  // Five behind is well inside the waking distance, so a car that merely compared positions each
  // frame would set off again. The stop has to be remembered.
  player.transform().setPosition({1.5f, 0.0f, stopped - 5.0f});
  race.seconds(1.0f);
  EXPECT_FLOAT_EQ(car.z(), stopped) << "stopped for good";
}

TEST(LaneTraffic, NeverWakesOnceAShotOrMissileWreckedIt) {
  RaceFixture race;
  // 60 ahead is beyond the waking distance of 40, so the car is still asleep when it is wrecked.
  Car car = laneCar(race, 2.42f, 60.0f);
  TrafficCar* port = car.collider->parent()->parent()->get<TrafficCar>();
  ASSERT_EQ(port, car.move) << "the collider's grandparent answers for the car";
  port->addCarHits(3);
  EXPECT_EQ(port->carHits(), 3);
  port->setCarWrecked();
  // Ten behind would wake an intact car at once; the wreck mark has to win over the distance.
  race.bikeObject->transform().setPosition({1.5f, 0.0f, car.z() - 10.0f});
  race.seconds(1.0f);
  EXPECT_FALSE(car.move->startMoving);
  EXPECT_FLOAT_EQ(car.z(), race.position().z + 10.0f);
}

struct ModeCase {
  GameMode mode;
  bool drives;
};

class LaneTrafficMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(LaneTrafficMode, StandsStillPausedOrOverAndDrivesOnThroughARevivalOrTheFinish) {
  RaceFixture race;
  SceneObject& player = pacer(race);
  // The car is already awake and moving when the mode changes, so this tests driving on or
  // halting, not waking.
  Car car = laneCar(race, 2.42f, 10.0f, "laneCar1", &player);
  shared::endlessmodeGraphics::gameMode.assume(GetParam().mode);
  const float z0 = car.z();
  // Half a second at 6 a second is 3 units, so 2.5 below leaves room for a few frames.
  race.seconds(0.5f);
  if (GetParam().drives)
    EXPECT_GT(car.z(), z0 + 2.5f);
  else
    EXPECT_FLOAT_EQ(car.z(), z0);
  // The mode is shared state, so it goes back to Idle for whatever runs next.
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Idle);
}

INSTANTIATE_TEST_SUITE_P(States, LaneTrafficMode,
                         ::testing::Values(ModeCase{GameMode::Pause, false},
                                           ModeCase{GameMode::GameOver, false},
                                           ModeCase{GameMode::Revival, true},
                                           ModeCase{GameMode::LevelComplete, true},
                                           ModeCase{GameMode::Idle, true}));

TEST(LaneTraffic, KeepsItsLaneOffLevelsFourAndFourteen) {
  for (int level : {1, 3, 13, 15, 24}) {
    RaceFixture race(RaceOptions{level});
    Car car = laneCar(race, 3.32f, 30.0f);
    EXPECT_FALSE(car.body->checkForLaneChange);
    // Longer than the 20 s after which levels 4 and 14 make their first lane choice, so a timer
    // running on the wrong level would show. The list includes the neighbours 3, 13 and 15.
    race.seconds(25.0f);
    EXPECT_FLOAT_EQ(car.x(), 3.32f) << level;
  }
}

TEST(LaneTraffic, OnLevelFourItHoldsItsLaneUntilTheFirstChoiceThenHeadsForLaneTwo) {
  for (int level : {4, 14}) {
    RaceFixture race(RaceOptions{level});
    SceneObject& player = pacer(race);
    Car car = laneCar(race, 1.5f, 30.0f, "laneCar1", &player);
    // The player keeps 30 behind it, so it drives all the while.
    const auto ride = [&](float s) {
      for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
        // Moved before every frame, so the gap stays inside the waking distance and the player
        // does not pass the car, which would stop it for good.
        player.transform().setPosition({2.8f, 0.0f, car.z() - 30.0f});
        race.frames(1);
      }
    };
    // Stops half a second short of the first choice, to catch any sideways movement before it.
    ride(19.5f);
    // The lane choice left `target` at 0: the car must not drift toward x = 0.
    EXPECT_FLOAT_EQ(car.x(), 1.5f) << level;
    EXPECT_FLOAT_EQ(car.body->target, 0.0f);
    // Carries the ride to 20.5 s, just past the choice. The change of lane is then under way, not
    // finished.
    ride(1.0f);
    // 20 s on, the choice starts from x 0: lane 2, to the right, with its indicator.
    EXPECT_FLOAT_EQ(car.body->target, car.body->Lane2);
    EXPECT_TRUE(car.body->movingRight);
    EXPECT_TRUE(car.body->turnrightIndicatorOn);
    // Time enough to arrive; on arrival the car must also drop its moving flag, or it would go on
    // steering.
    ride(4.0f);
    EXPECT_NEAR(car.x(), car.body->Lane2, 0.01f) << level;
    EXPECT_FALSE(car.body->movingRight);
  }
}

TEST(LaneTraffic, ACarTouchedByThePlayerWhileChangingLanesKeepsItsX) {
  RaceFixture race(RaceOptions{4});
  Car car = laneCar(race, 1.5f, 30.0f);
  // Target and current lane are set by hand and checkForIndicator() picks the side from them,
  // which starts a change without the 20 s wait.
  car.body->target = car.body->Lane4;
  car.body->currentLane = 1.5f;
  car.body->checkForIndicator();
  race.seconds(1.0f);
  const float moved = car.x();
  // Makes sure the change has really begun; a car that had not moved would pass the last check for
  // the wrong reason.
  EXPECT_GT(moved, 1.5f + 0.2f);
  Contact c;
  c.otherObject = c.otherBody = race.bikeObject;
  // The touch goes to the collider's laneChangeCollision, and the effect is read on the root's x:
  // the script has to reach up to the car that steers.
  ContactDispatch::deliver(*car.collider->get<laneChangeCollision>(), ContactDispatch::Phase::CollisionEnter,
                           c);
  race.seconds(1.0f);
  EXPECT_FLOAT_EQ(car.x(), moved);
}

TEST(LaneTraffic, IndicatorBlinksOnTheSideItTurnsTo) {
  RaceFixture race(RaceOptions{4});
  Car car = laneCar(race, 3.32f, 30.0f);
  SceneObject& left = race.engine.createObject("leftIndicator");
  SceneObject& right = race.engine.createObject("rightIndicator");
  car.body->leftIndicator = &left;
  car.body->rightIndicator = &right;
  car.body->target = car.body->Lane1;
  car.body->currentLane = 3.32f;
  car.body->checkForIndicator();
  // Lane1 lies at a smaller x than 3.32, so the turn is to the left.
  EXPECT_TRUE(car.body->movingLeft);
  int flips = 0;
  bool was = left.activeSelf();
  // 120 frames are 2 s, room for about ten changes at 0.2 s each; four are enough to prove
  // blinking. The right lamp is checked on every frame, not just at the end.
  for (int i = 0; i < 120; ++i) {
    race.frames(1);
    if (left.activeSelf() != was) ++flips, was = left.activeSelf();
    EXPECT_FALSE(right.activeSelf());
  }
  EXPECT_GE(flips, 4); // a change every 0.2 s
}

TEST(LaneTraffic, ACarRunIntoFromBehindIsMovedOnAndSwitchedOffLater) {
  RaceFixture race;
  // 200 ahead keeps the car asleep, so the jump measured below comes from the collision alone.
  Car front = laneCar(race, 2.42f, 200.0f, "front");
  SceneObject& other = race.engine.createObject("laneCarCollider");
  other.setLayer(layers::PushedBack);
  // A smaller z is behind the car, since traffic drives towards +z.
  other.transform().setPosition({2.42f, 0.0f, front.z() - 3.0f});
  SceneObject& body = *front.collider->parent();
  carCollision& crash = front.collider->add<carCollision>();
  const float z = body.transform().position().z;
  Contact c;
  c.otherObject = c.otherBody = &other;
  ContactDispatch::deliver(crash, ContactDispatch::Phase::CollisionEnter, c);
  EXPECT_NEAR(body.transform().position().z, z + 65.0f, 1e-3f) << "65 on down the road";
  // 4.9 s and then 5.1 s bracket a switch-off five seconds after the contact. It is the body that
  // goes inactive, not the collider alone.
  race.seconds(4.9f);
  EXPECT_TRUE(body.activeSelf());
  race.seconds(0.2f);
  EXPECT_FALSE(body.activeSelf());
}

TEST(LaneTraffic, ClearsACarStandingJustAheadOfItsNose) {
  RaceFixture race;
  Car behind = laneCar(race, 2.42f, 10.0f, "behind");
  SceneObject& holder = race.engine.createObject("stalled");
  // 2.1 is the driving car's half length, 0.3 the stalled one's and 0.1 a frame's drive. The gap
  // between the two boxes is therefore 0.6 at creation and 0.5 after the next move.
  holder.transform().setPosition({2.42f, 0.0f, behind.z() + 2.1f + 0.1f + 0.5f + 0.3f});
  SceneObject& stalled = race.engine.createObject("stalledCar", &holder);
  stalled.setLayer(layers::PushedBack);
  stalled.add<BoxCollider>(Vec3{1.8f, 1.4f, 0.6f}).setCenter({0.0f, 0.7f, 0.0f});
  race.frames(3);
  // The parent of the struck object is switched off, not just the object with the collider. One
  // clearing in three frames shows that it is not counted again.
  EXPECT_FALSE(holder.activeSelf());
  EXPECT_EQ(behind.body->cleared, 1);
}

} // namespace
