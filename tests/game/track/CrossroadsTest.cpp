// The crossroads: a crossing car set off by the detector once the player is within 25, its brakes
// with the screech and the smoke before the player passes, and its return once the player is 10
// past; the rider's crash or a clear level leaves it crossing.

#include "tests/game/RaceFixture.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/RaceState.h"
#include "game/track/carStop.h"
#include "game/track/findTarget.h"
#include "game/track/isMove.h"
#include "game/track/oppositeCar.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::RaceFixture;

namespace {

// Pointers only: the fixture's engine creates the objects, so a Crossing must not be used once its
// RaceFixture is gone. Mover and brake share the one smoke object.
struct Crossing {
  SceneObject* group;
  isMove* move;
  carStop* brake;
  SceneObject* smoke;
};

// A car group named "car" waiting at x −9 level with `ahead` of the bike, turned so that its −z
// points across the road (+x), with its brake at the nose.
Crossing crossing(RaceFixture& race, float ahead, const char* name = "car") {
  Crossing c;
  c.group = &race.engine.createObject(name);
  c.group->transform().setPosition({-9.0f, 0.0f, race.position().z + ahead});
  c.group->transform().setEulerAngles({0.0f, -90.0f, 0.0f});
  c.group->add<RigidBody>().setKinematic(true);
  c.group->add<SoundEmitter>();
  SceneObject& body = race.engine.createObject("crossingCar", c.group);
  body.setTag("chowkCar");
  body.setLayer(layers::PushedBack);
  body.add<BoxCollider>(Vec3{1.8f, 1.4f, 4.2f}).setTrigger(true);
  SceneObject& nose = race.engine.createObject("carStop", &body);
  // Half of the box's 4.2 length, so the brake sits on the front face. The group's turn maps local
  // −2.1 to +2.1 along world x, which starts the nose at −9 + 2.1 = −6.9.
  nose.transform().setLocalPosition({0.0f, 0.0f, -2.1f});
  c.brake = &nose.add<carStop>();
  c.smoke = &race.engine.createObject("smoke", c.group);
  // Starts switched off, so finding it active later proves that a script turned it on.
  c.smoke->setActive(false);
  c.brake->smoke = c.smoke;
  c.move = &c.group->add<isMove>();
  c.move->smoke = c.smoke;
  return c;
}

// Hands the brake a trigger contact directly, without physics, so positions do not matter. The
// mark carries nothing but its name, and each call creates a new one: a second "carSound" is a
// different object with the same name.
void enter(carStop& brake, const char* markName, RaceFixture& race) {
  SceneObject& mark = race.engine.createObject(markName);
  Contact contact;
  contact.otherObject = contact.otherBody = &mark;
  ContactDispatch::deliver(brake, ContactDispatch::Phase::TriggerEnter, contact);
}

TEST(Crossroads, FindTargetStepsByKind) {
  // One signed step lands differently by kind: as it is on x for "heavybike", negated on x for
  // "carLow", as it is on z for "car".
  const float a = -1.0f;
  EXPECT_EQ(findTarget::crossingStep("heavybike", a), Vec3(-1.0f, 0.0f, 0.0f));
  EXPECT_EQ(findTarget::crossingStep("carLow", a), Vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(findTarget::crossingStep("car", a), Vec3(0.0f, 0.0f, -1.0f));
}

TEST(Crossroads, TheCrossingCarMovesOnceThePlayerIsWithinTwentyFive) {
  RaceFixture race;
  race.bikeObject->add<findTarget>();
  race.startRace();
  // 25.2 away: x 11.2 beside and 22.55 ahead.
  Crossing c = crossing(race, 22.55f);
  // With 11.2 to the side, the limit of 25 is reached at about 22.35 ahead, so the bike may gain
  // no more than 0.2 during these two frames.
  race.frames(2);
  EXPECT_FALSE(shared::findTarget::startmove);
  EXPECT_FLOAT_EQ(c.group->transform().position().x, -9.0f);
  // Within 25.
  c.group->transform().setPosition({-9.0f, 0.0f, race.position().z + 21.0f});
  // 11.2 beside and 21 ahead is about 23.8, so a single frame must set both the shared flag and
  // the car's own.
  race.frames(1);
  EXPECT_TRUE(shared::findTarget::startmove);
  EXPECT_TRUE(c.move->rotateTire);
  const float x = c.group->transform().position().x;
  // Measured from a frame in which the car already moves, so the set-off does not blur the figure:
  // 50 × 0.02 = 1.0 per frame.
  race.frames(1);
  EXPECT_NEAR(c.group->transform().position().x - x, 50.0f * 0.02f, 1e-3f) << "50 x the physics step a frame";
  shared::heavyBikeTurns::boostbool = true;
  const float x2 = c.group->transform().position().x;
  race.frames(1);
  EXPECT_NEAR(c.group->transform().position().x - x2, 70.0f * 0.02f, 1e-3f) << "70 while the bike boosts";
  // The boost flag is shared state rather than part of the car, so it is put back by hand.
  shared::heavyBikeTurns::boostbool = false;
}

TEST(Crossroads, BrakesWithAScreechAndSmokeBeforeThePlayerAndLetsGoAfterFiveSeconds) {
  RaceFixture race;
  race.bikeObject->add<findTarget>();
  race.startRace();
  Crossing c = crossing(race, 20.0f);
  race.frames(2);
  ASSERT_TRUE(c.move->rotateTire);
  // The two marks do separate jobs: "carSound" starts the smoke and the count, while "carStopper"
  // raises the shared brake flag and halts the car.
  enter(*c.brake, "carSound", race);
  EXPECT_TRUE(c.smoke->activeSelf());
  EXPECT_EQ(c.brake->brakes, 1);
  enter(*c.brake, "carSound", race); // once
  EXPECT_EQ(c.brake->brakes, 1);
  enter(*c.brake, "carStopper", race);
  EXPECT_TRUE(shared::findTarget::carBrake);
  EXPECT_FALSE(c.move->rotateTire);
  const float x = c.group->transform().position().x;
  race.frames(30);
  EXPECT_FLOAT_EQ(c.group->transform().position().x, x) << "halted before the road";
  // Together with the 30 frames above, this is about 5.5 s after the stopper, past the five-second
  // hold.
  race.seconds(5.0f);
  EXPECT_FALSE(shared::findTarget::carBrake);
}

TEST(Crossroads, DrivenAcrossByTheDetectorItMeetsTheMarksAndStopsAtTheRoadsEdge) {
  RaceFixture race;
  race.bikeObject->add<findTarget>();
  race.startRace();
  Crossing c = crossing(race, 20.0f);
  const float z = c.group->transform().position().z;
  const auto markAt = [&](const char* name, float x) {
    SceneObject& m = race.engine.createObject(name);
    m.transform().setPosition({x, 0.0f, z});
    // Each mark is 2 wide along the car's path and the car advances 1.0 a frame, so the nose
    // cannot jump over one between two frames. The raised centre puts the box's bottom on the
    // road.
    m.add<BoxCollider>(Vec3{2.0f, 2.0f, 8.0f}).setCenter({0.0f, 1.0f, 0.0f});
    c.brake->marks.push_back(&m);
  };
  markAt("carSound", -3.35f);
  markAt("carStopper", -1.35f);
  // From −6.9 at 1.0 a frame, the nose reaches the sound mark (−4.35 to −2.35) on the third step
  // and the stopper (−2.35 to −0.35) on the fifth, well inside 12 frames.
  race.frames(12);
  EXPECT_EQ(c.brake->brakes, 1);
  EXPECT_TRUE(c.smoke->activeSelf());
  EXPECT_TRUE(shared::findTarget::carBrake);
  // Its nose (2.1 ahead of its centre) stopped inside the stopper, short of the road.
  const float nose = c.group->transform().position().x + 2.1f;
  EXPECT_GE(nose, -2.35f - 1e-3f);
  // The extra 1.0 allows for one whole step beyond the stopper's far face.
  EXPECT_LE(nose, -0.35f + 1.0f);
}

TEST(Crossroads, NoBrakingOnceTheRiderHasCrashed) {
  RaceFixture race;
  race.bikeObject->add<findTarget>();
  race.startRace();
  Crossing c = crossing(race, 20.0f);
  race.frames(2);
  race.rider().crash = true;
  // One frame passes between the crash and the marks, so the scripts have run with the crash set
  // before the contacts arrive.
  race.frames(1);
  enter(*c.brake, "carSound", race);
  enter(*c.brake, "carStopper", race);
  EXPECT_FALSE(c.smoke->activeSelf());
  EXPECT_FALSE(shared::findTarget::carBrake);
}

TEST(Crossroads, TheRiderIsReadThroughTheBikeWhicheverBikeIsRidden) {
  for (int bike : {1, 2}) {
    RaceFixture race(dr::test::RaceOptions{1, bike});
    Crossing c = crossing(race, 20.0f);
    race.frames(1);
    // The race level is 1 in both runs; what the brake reads still differs with the bike, 1 on the
    // first and 0 on the second.
    EXPECT_EQ(c.brake->levelID, bike == 1 ? 1 : 0) << bike;
  }
}

TEST(Crossroads, BackAtItsStartOnceThePlayerIsTenPast) {
  RaceFixture race;
  race.bikeObject->add<findTarget>();
  race.startRace();
  Crossing c = crossing(race, 20.0f);
  const Vec3 start = c.group->transform().position();
  race.frames(5);
  ASSERT_GT(c.group->transform().position().x, start.x + 2.0f);
  race.bikeObject->transform().setPosition({2.2f, 0.0f, start.z + 9.9f});
  // Without this the bike could roll through the remaining 0.1 during the next frame and trigger
  // the return too early.
  race.body().setVelocity(Vec3(0.0f));
  shared::handleArrow::start = false; // the detector is still; only the return is watched
  race.frames(1);
  EXPECT_GT(c.group->transform().position().x, start.x + 2.0f);
  // Exactly 10 past already counts, while 9.9 above did not.
  race.bikeObject->transform().setPosition({2.2f, 0.0f, start.z + 10.0f});
  race.frames(2);
  // An exact match: the car is put back on its stored start rather than driven there.
  EXPECT_EQ(c.group->transform().position(), start);
  EXPECT_FALSE(c.move->rotateTire);
  EXPECT_FALSE(c.smoke->activeSelf());
}

TEST(Crossroads, APartnerSetOffByItsCrossingCarHaltsAtItsOwnStopper) {
  RaceFixture race;
  race.bikeObject->add<findTarget>();
  race.startRace();
  SceneObject& holder = race.engine.createObject("oppositeCrossing");
  SceneObject& partner = race.engine.createObject("car", &holder);
  partner.transform().setPosition({14.7f, 0.0f, race.position().z + 20.0f});
  partner.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  oppositeCar& other = partner.add<oppositeCar>();
  Crossing c = crossing(race, 20.0f);
  // Makes the crossing car and its partner siblings under one holder.
  c.group->transform().setParent(&holder.transform());
  // Links the brake to its mover, which the other tests here leave unset.
  c.brake->script = c.move;
  race.frames(2);
  ASSERT_TRUE(other.translate);
  const float x = partner.transform().position().x;
  race.frames(1);
  EXPECT_LT(partner.transform().position().x, x - 0.9f) << "across the road from the far side";
  // The contact goes to the crossing car's brake, yet it is the partner that must halt.
  enter(*c.brake, "oppositeCarStopper", race);
  EXPECT_FALSE(other.translate);
}

} // namespace
