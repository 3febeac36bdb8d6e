// The obstacles and props of the road: barriers and hurdles that fly off, crate debris, the flyover
// entrance, things that vanish behind the bike, the time token, warning lights, the level ring,
// the spawner, the missile strikes and the simple animators.

#include "tests/game/RaceFixture.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/RaceState.h"
#include "game/player/tiltControl.h"
#include "game/track/MissileFire.h"
#include "game/track/MoveTowardsObject.h"
#include "game/track/Rotate1.h"
#include "game/track/Rotating360.h"
#include "game/track/Spawner.h"
#include "game/track/activate.h"
#include "game/track/barrierFlew.h"
#include "game/track/brokenCrate.h"
#include "game/track/flash.h"
#include "game/track/hideit.h"
#include "game/track/hurdleflew.h"
#include "game/track/position_ramp.h"
#include "game/track/ringLocation.h"
#include "game/track/rotate.h"
#include "game/track/rotateAround.h"
#include "game/track/run.h"
#include "game/track/runing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dr;
using namespace dr::game;
using dr::test::RaceFixture;

namespace {

// Keeps the bike where a test puts it (the steering holds its lane there too).
void holdBike(RaceFixture& race, Vec3 at) {
  // Kinematic, so gravity and contacts leave the bike in place and distances can be exact to a
  // tenth.
  race.body().setKinematic(true);
  race.bikeObject->transform().setPosition(at);
  // Despite its name, z_position holds an x: the lane position that the steering keeps. Left at
  // the old value, it would pull the bike away from the new place.
  race.bikeObject->get<tiltControl>()->z_position = at.x;
}

SceneObject& thingAt(RaceFixture& race, const char* name, Vec3 at) {
  SceneObject& o = race.engine.createObject(name);
  o.transform().setPosition(at);
  return o;
}

// --- barrierFlew ---

TEST(barrierFlew, BurstsOnceWhenTheBikeComesWithinThreeUnits) {
  RaceFixture race;
  race.startRace();
  holdBike(race, {2.2f, 0.0f, -900.0f});
  SceneObject& barrier = thingAt(race, "barrier hurdle", {2.2f, 0.0f, -896.9f});
  barrier.add<BoxCollider>(Vec3{1.6f, 1.0f, 0.4f});
  barrierFlew& flew = barrier.add<barrierFlew>();
  race.frames(2);
  // forceonce is true while the burst is still to come and turns false when it happens, so false
  // means spent.
  EXPECT_TRUE(flew.forceonce); // 3.1 away
  // The barrier has no rigid body until it bursts; the script adds one then, which is why its
  // presence is tested before and after.
  EXPECT_FALSE(barrier.get<RigidBody>());
  race.bikeObject->transform().setPosition({2.2f, 0.0f, -899.8f}); // 2.9 away
  race.frames(1);
  EXPECT_FALSE(flew.forceonce);
  ASSERT_TRUE(barrier.get<RigidBody>());
  EXPECT_EQ(barrier.tag(), "barrel");
  EXPECT_EQ(race.rider().attackCount, 1); // one wobble
  // The speed is read a frame after the burst, once physics has had a chance to act on the new
  // body.
  race.frames(1);
  EXPECT_GT(barrier.get<RigidBody>()->velocity().z, 100.0f);
  // Staying close does not count again.
  race.frames(30);
  // The count staying at 1 over 30 frames within reach shows that forceonce holds the burst to a
  // single time.
  EXPECT_EQ(race.rider().attackCount, 1);
  race.seconds(3.0f);
  EXPECT_FALSE(barrier.activeSelf());
}

// --- hurdleflew ---

TEST(hurdleflew, FliesOffOnlyWhenTheBikeOrABlowHitsIt) {
  RaceFixture race;
  SceneObject& hurdle = thingAt(race, "roadBlock", {2.2f, 0.0f, -880.0f});
  hurdleflew& fly = hurdle.add<hurdleflew>();
  SceneObject& rock = race.engine.createObject("rock");
  // Neither the bike nor a blow, so this contact must leave the hurdle standing. The same contact
  // is then reused with the bike, changing nothing but who hit it.
  rock.setTag("Untagged");
  Contact c;
  c.otherObject = c.otherBody = &rock;
  ContactDispatch::deliver(fly, ContactDispatch::Phase::CollisionEnter, c);
  EXPECT_FALSE(fly.flew);
  c.otherObject = c.otherBody = race.bikeObject;
  ContactDispatch::deliver(fly, ContactDispatch::Phase::CollisionEnter, c);
  EXPECT_TRUE(fly.flew);
  ASSERT_TRUE(hurdle.get<RigidBody>());
  race.frames(2);
  EXPECT_GT(hurdle.get<RigidBody>()->velocity().z, 50.0f);
  // Counted with the two frames above, this passes the three seconds or so after which the flown
  // hurdle is switched off.
  race.seconds(3.1f);
  EXPECT_FALSE(hurdle.activeSelf());
}

TEST(hurdleflew, TheBikeRunningIntoOneSendsItFlying) {
  RaceFixture race;
  SceneObject& hurdle = thingAt(race, "roadBlock", {2.2f, 0.0f, -890.0f});
  SceneObject& body = race.engine.createObject("roadBlockBody", &hurdle);
  body.setTag("newLevelHurdle");
  body.add<BoxCollider>(Vec3{1.3f, 0.9f, 0.5f}).setCenter({0.0f, 0.45f, 0.0f});
  // Here the script sits on the child that has the collider, so the hit comes through real physics
  // instead of a delivered contact.
  hurdleflew& fly = body.add<hurdleflew>();
  race.startRace();
  race.seconds(3.0f);
  EXPECT_TRUE(fly.flew);
  EXPECT_TRUE(race.rider().crash); // a hurdle is a crash
}

// --- brokenCrate ---

TEST(brokenCrate, ScattersByWholeNumbersFromOneToSix) {
  RaceFixture race;
  // The values are drawn at random, so twenty pieces give 120 samples. The loop checks that each
  // is whole and within 1 to 6, not that every number turns up.
  for (int i = 0; i < 20; ++i) {
    SceneObject& piece = thingAt(race, "debris", {float(i), 5.0f, 0.0f});
    piece.add<RigidBody>();
    brokenCrate& crate = piece.add<brokenCrate>();
    // The script needs a frame to run before its velocity and force can be read.
    race.frames(1);
    for (float v : {crate.velocity.x, crate.velocity.y, crate.velocity.z, crate.force.x, crate.force.y,
                    crate.force.z}) {
      EXPECT_EQ(v, std::floor(v));
      EXPECT_GE(v, 1.0f);
      EXPECT_LE(v, 6.0f);
    }
  }
}

// --- position_ramp ---

struct RampCase {
  float offset; // ramp x − bike x
  bool starts;
};

class RampEntrance : public ::testing::TestWithParam<RampCase> {};

TEST_P(RampEntrance, StartsTheFlyoverAtOffsetsFromPointOneEightToPointTwoSeven) {
  const RampCase c = GetParam();
  // Each offset is tried with the entrance to the right and to the left of the bike, in a fresh
  // race each time, since the first start would leave the flyover flags set.
  for (float side : {1.0f, -1.0f}) {
    RaceFixture race;
    holdBike(race, {2.8f, 0.0f, -900.0f});
    SceneObject& entrance = thingAt(race, "rampStart", {2.8f + side * c.offset, 0.0f, -898.0f});
    position_ramp& ramp = entrance.add<position_ramp>();
    race.frames(1);
    EXPECT_EQ(race.bike->flyoverStart, c.starts) << c.offset << " side " << side;
    EXPECT_EQ(race.bike->rampControl, c.starts);
    EXPECT_EQ(ramp.steering, c.starts);
    if (c.starts) {
      // The aim is 0.15 short of the entrance, on the bike's side. With an offset of 0.22 the
      // entrance is at 3.02 and the target 2.87; mirrored, 2.58 gives 2.73.
      EXPECT_FLOAT_EQ(ramp.target, entrance.transform().position().x - side * 0.15f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Offsets, RampEntrance,
                         ::testing::Values(RampCase{0.17f, false}, RampCase{0.18f, true},
                                           RampCase{0.22f, true}, RampCase{0.27f, true},
                                           RampCase{0.28f, false}, RampCase{0.0f, false}));

TEST(position_ramp, OnlyABikeComingUpToItIsSteered) {
  // Both ends count: 3.0 ahead and 0.25 behind start the flyover, 3.1 and 0.3 do not. The sideways
  // offset is 0.2 throughout, inside the band, so only the distance decides.
  for (auto [dz, starts] : {std::pair{3.0f, true}, {-0.25f, true}, {3.1f, false}, {-0.3f, false}}) {
    RaceFixture race;
    holdBike(race, {2.8f, 0.0f, -900.0f});
    thingAt(race, "rampStart", {3.0f, 0.0f, -900.0f + dz}).add<position_ramp>();
    race.frames(1);
    EXPECT_EQ(race.bike->flyoverStart, starts) << dz;
  }
}

TEST(position_ramp, SteersTheBikeOntoTheRampAndLetsGoThere) {
  RaceFixture race;
  race.startRace();
  // Set so that the steering is at work during the test and the ramp has to hold its own against
  // it.
  shared::tiltControl::startTiltAfterCam = true;
  holdBike(race, {2.8f, 0.0f, -900.0f});
  SceneObject& entrance = thingAt(race, "rampStart", {3.0f, 0.0f, -898.0f});
  position_ramp& ramp = entrance.add<position_ramp>();
  race.frames(1);
  ASSERT_TRUE(ramp.steering);
  // The way is 0.05, from 2.8 to 3.0 − 0.15 = 2.85, and must be covered within these frames.
  race.frames(3);
  EXPECT_FLOAT_EQ(race.position().x, 2.85f);
  EXPECT_FALSE(ramp.steering);
  // The steering's lane has to follow the bike, otherwise it would draw it back to 2.8 once the
  // ramp lets go.
  EXPECT_FLOAT_EQ(race.bikeObject->get<tiltControl>()->z_position, 2.85f);
}

TEST(position_ramp, AnEntranceAtTheRoadsEdgeSteersNoFurtherThanTheLane) {
  RaceFixture race;
  holdBike(race, {1.2f, 0.0f, -900.0f});
  // The offset is 0.22, so steering starts, and the plain aim would be 0.98 + 0.15 = 1.13. That
  // lies outside the lane, so the target is held at the lane's limit.
  position_ramp& ramp = thingAt(race, "rampStart", {0.98f, 0.0f, -898.0f}).add<position_ramp>();
  race.frames(1);
  EXPECT_TRUE(ramp.steering);
  EXPECT_FLOAT_EQ(ramp.target, tiltControl::kMinX);
}

TEST(position_ramp, SwitchesItselfOffTwentyFiveBehindTheBike) {
  RaceFixture race;
  holdBike(race, {2.2f, 0.0f, -900.0f});
  SceneObject& entrance = thingAt(race, "rampStart", {2.2f, 0.0f, -924.9f});
  entrance.add<position_ramp>();
  race.frames(1);
  EXPECT_TRUE(entrance.activeSelf());
  // The limit itself counts: 24.9 behind stays, exactly 25 behind goes.
  entrance.transform().setPosition({2.2f, 0.0f, -925.0f});
  race.frames(1);
  EXPECT_FALSE(entrance.activeSelf());
}

// --- hideit ---

TEST(hideit, VanishesASecondAfterFallingFiveToTenBehindOnce) {
  // The lower end of the band is included and the upper is not: 5.0 hides, 10.0 stays.
  for (auto [behind, hides] : {std::pair{4.9f, false}, {5.0f, true}, {9.9f, true}, {10.0f, false}}) {
    RaceFixture race;
    holdBike(race, {2.2f, 0.0f, -900.0f});
    SceneObject& cone = thingAt(race, "cone", {1.0f, 0.0f, -900.0f - behind});
    cone.add<hideit>();
    race.frames(1);
    // With the frame before it this is just under a second; the next 0.1 s crosses it. The pair of
    // checks pins the delay as well as the outcome.
    race.seconds(0.95f);
    EXPECT_TRUE(cone.activeSelf()) << behind;
    race.seconds(0.1f);
    EXPECT_EQ(!cone.activeSelf(), hides) << behind;
  }
}

TEST(hideit, StaysOnceTheLevelIsClear) {
  RaceFixture race;
  holdBike(race, {2.2f, 0.0f, -900.0f});
  shared::heavyBikeTurnControls::levelClear = true;
  // Seven behind is inside the band, so without the clear flag the cone would be gone within these
  // two seconds.
  SceneObject& cone = thingAt(race, "cone", {1.0f, 0.0f, -907.0f});
  cone.add<hideit>();
  race.seconds(2.0f);
  EXPECT_TRUE(cone.activeSelf());
}

// --- MoveTowardsObject ---

TEST(MoveTowardsObject, AddsExactlyTenSecondsOnArrivalAndGoes) {
  RaceFixture race({.level = 3}); // no countdown running
  ConstAndVarClass& flags = *ConstAndVarClass::instance;
  // A known starting time; with no countdown on this level, any change comes from the token.
  flags.timeCounter = 33.0f;
  SceneObject& timer = thingAt(race, "timeCounterImg", {0.0f, 0.0f, 10.0f});
  SceneObject& token = thingAt(race, "token", {0.0f, 0.0f, 0.0f});
  MoveTowardsObject& move = token.add<MoveTowardsObject>();
  move.target = &timer;
  race.frames(1);
  EXPECT_FLOAT_EQ(flags.timeCounter, 33.0f);
  race.seconds(0.05f);
  // About four frames have run, some 6.7 of the 10 units, so the token is still on its way.
  EXPECT_LT(token.transform().position().z, 10.0f);
  race.seconds(0.1f); // 100 units per second covers the 10 in 0.1 s
  // 33 + 10, checked some frames after the arrival, so a token that paid out again each frame
  // would be caught.
  EXPECT_FLOAT_EQ(flags.timeCounter, 43.0f);
  EXPECT_FALSE(race.engine.find("token")); // gone
}

// --- flash ---

TEST(flash, HidesThenShowsBothLightsEveryHalfSecond) {
  RaceFixture race;
  SceneObject& car = race.engine.createObject("car");
  flash& lights = car.add<flash>();
  lights.leftIndicator = &race.engine.createObject("left", &car);
  lights.rightIndicator = &race.engine.createObject("right", &car);
  race.frames(1);
  // The first change is to dark and comes on the very first frame, not after half a second.
  EXPECT_FALSE(lights.leftIndicator->activeSelf());
  EXPECT_FALSE(lights.rightIndicator->activeSelf());
  // With the first frame this makes 30, half a second at 60 frames a second, so the lights are due
  // back on.
  race.frames(29);
  EXPECT_TRUE(lights.leftIndicator->activeSelf());
  EXPECT_TRUE(lights.rightIndicator->activeSelf());
  race.frames(30);
  EXPECT_FALSE(lights.leftIndicator->activeSelf());
}

// --- ringLocation ---

TEST(ringLocation, SitsOnTheStoredLevelsMarkerWithOutOfRangeLevelsAtTheEnds) {
  for (auto [stored, marker] : {std::pair{7, 7}, {0, 1}, {45, 30}}) {
    RaceFixture race({.level = stored});
    std::vector<Transform*> markers;
    for (int i = 1; i <= 30; ++i)
      markers.push_back(&thingAt(race, "level", {float(i), 0.0f, 0.0f}).transform());
    SceneObject& ring = race.engine.createObject("ring");
    // Kept inactive while the component is added and given its markers, so that the list is
    // already filled when the ring becomes active and looks up its place.
    ring.setActive(false);
    ring.add<ringLocation>().levels = markers;
    ring.setActive(true);
    // Levels count from 1 and the list from 0, hence the minus one: stored level 7 uses index 6,
    // while 0 is treated as 1 and 45 as 30.
    EXPECT_EQ(ring.transform().parent(), markers[static_cast<std::size_t>(marker - 1)]) << stored;
    EXPECT_EQ(ring.transform().localPosition(), ringLocation::kOffset);
    // The limiting applies to the ring's place alone; the stored level must come through
    // unchanged, even when it is out of range.
    EXPECT_EQ(race.store.getInt(keys::levels), stored);
  }
}

// --- Spawner ---

TEST(Spawner, DropsACopyEveryIntervalWhileTooFewEnemiesStand) {
  RaceFixture race;
  race.engine.prefabs().add("bird", [](Engine& e) -> SceneObject& {
    SceneObject& b = e.createObject("bird");
    // The tag is what the spawner counts. A prefab without it would not add to the total, and the
    // limit of two would not be reached.
    b.setTag("Enemy");
    return b;
  });
  SceneObject& nest = thingAt(race, "nest", {10.0f, 0.0f, 0.0f});
  Spawner& spawner = nest.add<Spawner>();
  spawner.objectToSpawn = "bird";
  spawner.ObjectCount = 2;
  spawner.TimeSpawn = 1.0f;
  spawner.Radiun = 3;
  // 0.9 s and then 1.1 s bracket the first interval: nothing drops at the start, and one copy
  // drops when the second is up.
  race.seconds(0.9f);
  EXPECT_EQ(spawner.spawned, 0);
  race.seconds(0.2f);
  ASSERT_EQ(spawner.spawned, 1);
  race.seconds(5.0f);
  EXPECT_EQ(spawner.spawned, 2); // two enemies stand: no more
  for (SceneObject* bird : race.engine.findAllWithTag("Enemy")) {
    const Vec3 p = bird->transform().position();
    EXPECT_EQ(p.y, 20.0f);
    // A Radiun of 3 gives whole offsets from −3 to 2; the upper end is left out, as usual with
    // whole-number random ranges.
    EXPECT_TRUE(p.x - 10.0f >= -3.0f && p.x - 10.0f <= 2.0f && p.x == std::floor(p.x));
    const float s = bird->transform().localScale().x;
    EXPECT_TRUE(s >= 5.0f && s <= 20.0f) << s;
  }
}

// --- MissileFire ---

struct Strikes {
  // The fixture is declared before the pointers and built in the initialiser list, because
  // everything in the body creates objects in its engine.
  explicit Strikes(int level) : race({.level = level}) {
    finish = &thingAt(race, "levelClear", {2.85f, 0.0f, 300.0f});
    SceneObject& holder = race.engine.createObject("missileStrikes");
    fire = &holder.add<MissileFire>();
    for (SceneObject** m : {&fire->missile1, &fire->missile2}) {
      *m = &race.engine.createObject("missile", &holder);
      (*m)->setActive(false);
    }
    fire->car = race.bikeObject;
    fire->levelClearTransform = finish;
    fire->heavyBike = &race.rider();
    fire->levelID = 2;
    holdBike(race, {2.2f, 0.0f, -900.0f});
    // Set directly instead of through startRace(), so the race counts as running while the held
    // bike stays put.
    shared::handleArrow::start = true;
    // Lets the script start, so a test can read at once whether it has left itself enabled for
    // this level.
    race.frames(1);
  }
  // The bike at z with `left` to the finish as the HUD says it.
  void at(float z) {
    // Position and remaining distance have to change together before the frame runs, since the
    // strikes depend on both. The finish is read afresh, so a test may move it first.
    race.bikeObject->transform().setPosition({2.2f, 0.0f, z});
    shared::playerHealthBar::Remainingdistance = finish->transform().position().z - z;
    race.frames(1);
  }
  RaceFixture race;
  SceneObject* finish = nullptr;
  MissileFire* fire = nullptr;
};

TEST(MissileFire, StrikesOnlyOnLevelsFifteenAndTwentyEight) {
  // 14, 16, 27 and 29 are the direct neighbours of the two levels with strikes.
  for (int level : {1, 6, 14, 16, 27, 29}) {
    Strikes s(level);
    EXPECT_FALSE(s.fire->enabled()) << level;
  }
  for (int level : {15, 28}) {
    Strikes s(level);
    EXPECT_TRUE(s.fire->enabled()) << level;
  }
}

TEST(MissileFire, OnePer100ThenPer50Below1200ThenTwoAtATimeBelow1000AndNoneAtTheFinish) {
  Strikes s(15);
  // A finish far ahead: strikes begin 2000 before it.
  s.finish->transform().setPosition({2.85f, 0.0f, 2000.0f});
  // The spacing is measured from lastPos, so it starts at the bike's own position.
  s.fire->lastPos = -900.0f;
  std::vector<std::pair<float, int>> placed; // z, strikes so far
  // One unit per frame, so a strike can be noticed up to a unit late; that is the 1.01 of
  // tolerance on the spacing below.
  for (float z = -900.0f; z < 2000.0f; z += 1.0f) {
    const int before = s.fire->strikes;
    s.at(z);
    if (s.fire->strikes != before) placed.emplace_back(z, s.fire->strikes);
  }
  // Remaining: 2900 at the start, so nothing until 2000 are left (z = 0).
  ASSERT_FALSE(placed.empty());
  EXPECT_GE(placed.front().first, 1.0f);
  // Each strike sets the next one 100 on, or 50 once 1200 or less were left when it was placed.
  float last = placed.front().first;
  for (std::size_t i = 1; i < placed.size(); ++i) {
    const float z = placed[i].first, leftAtLast = 2000.0f - last;
    // A strike placed with 1500 left sets the next one 100 on; one placed with 1100 left sets it
    // 50 on. What counts is the distance at the earlier strike, not at the later.
    EXPECT_NEAR(z - last, leftAtLast <= 1200.0f ? 50.0f : 100.0f, 1.01f) << "at " << 2000.0f - z << " left";
    // Strikes land 30 ahead of the bike, so it is that point, not the bike, that has to stay short
    // of the finish.
    EXPECT_LT(z + 30.0f, 2000.0f); // never at or beyond the finish
    last = z;
  }
  // The last one can be no further back than the 30 of lead, one spacing of 50 and one step:
  // beyond 1919 of the 2000.
  EXPECT_GT(last, 2000.0f - 30.0f - 50.0f - 1.0f); // and they keep coming up to it
  // The last thousand: both strikes, one on each half of the road.
  EXPECT_TRUE(s.fire->missile1->activeSelf());
  EXPECT_TRUE(s.fire->missile2->activeSelf());
  EXPECT_GE(s.fire->missile1->transform().position().x, 2.85f);
  EXPECT_LE(s.fire->missile2->transform().position().x, 2.7f);
  EXPECT_FLOAT_EQ(s.fire->missile1->transform().position().y, 0.135f);
}

TEST(MissileFire, NoStrikesWhileTheRiderIsDownOrTheRaceStands) {
  Strikes s(28);
  s.fire->lastPos = -900.0f;
  s.race.rider().crash = true;
  // 100 past lastPos with 1100 left, so a strike is due here and the crash alone holds it back.
  s.at(-800.0f);
  EXPECT_EQ(s.fire->strikes, 0);
  s.race.rider().crash = false;
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Pause);
  s.at(-790.0f);
  EXPECT_EQ(s.fire->strikes, 0);
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Idle);
  s.at(-780.0f); // resumes where the bike stands
  EXPECT_EQ(s.fire->strikes, 1);
  // 30 ahead of the bike's −780. The strikes held back by the crash and the pause are not made up
  // for: the count is 1.
  EXPECT_FLOAT_EQ(s.fire->missile1->transform().position().z, -750.0f);
  EXPECT_FALSE(s.fire->missile2->activeSelf()); // 1080 left: one at a time
}

// --- The simple animators ---

TEST(Animators, TurnOrbitAndShow) {
  RaceFixture race;
  SceneObject& fan = race.engine.createObject("fan");
  fan.add<rotate>();
  SceneObject& rotor = race.engine.createObject("rotor");
  Rotating360& spin = rotor.add<Rotating360>();
  spin.speed = 60.0f;
  spin.Direction = 'z';
  SceneObject& centre = thingAt(race, "centre", {0.0f, 0.0f, 0.0f});
  SceneObject& moon = thingAt(race, "moon", {10.0f, 0.0f, 0.0f});
  Rotate1& orbit = moon.add<Rotate1>();
  orbit.Target = &centre;
  orbit.RotationFactor = 90.0f;
  SceneObject& bird = thingAt(race, "bird", {5.0f, 3.0f, 0.0f});
  rotateAround& circle = bird.add<rotateAround>();
  circle.targetObj = &centre;
  SceneObject& biker3 = race.engine.createObject("biker3");
  biker3.setActive(false);
  race.engine.createObject("intro").add<activate>().biker3 = &biker3;

  race.frames(1);
  // One frame turns the fan by 10 degrees.
  EXPECT_NEAR(fan.transform().localEulerAngles().y, 10.0f, 1e-3f);
  race.seconds(1.0f);
  EXPECT_NEAR(glm::length(moon.transform().position()), 10.0f, 1e-3f); // a quarter turn, same radius
  // 61 frames at 90 degrees a second come to 91.5, so the moon is almost wholly on the z axis; its
  // unchanged radius shows that it circles the target and does not drift.
  EXPECT_NEAR(std::fabs(moon.transform().position().z), 10.0f, 0.3f);
  EXPECT_NEAR(rotor.transform().localEulerAngles().z, 61.0f, 0.5f); // 61 frames at 60°/s
  EXPECT_NEAR(bird.transform().eulerAngles().x, rotateAround::kPitch, 1e-2f);
  EXPECT_GT(glm::length(bird.transform().position() - Vec3(5.0f, 3.0f, 0.0f)), 3.0f); // it flew
  EXPECT_FALSE(biker3.activeSelf());
  // The hidden biker appears between about 1.02 and 1.27 s after the start.
  race.seconds(0.25f);
  EXPECT_TRUE(biker3.activeSelf());
}

TEST(Animators, RunEnablesTheOrbitAndRuningSeatsTheBikerAfterTheClip) {
  RaceFixture race;
  const auto clipOf = [](const char* name, float length) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    return c;
  };
  // The camera and the intro share this one clip, so both waits below are measured against the
  // same length of 1 s.
  auto clip = clipOf("race1", 1.0f);
  SceneObject& cam = race.engine.createObject("cam");
  cam.add<ClipPlayer>().addClip(clip);
  Rotate1& orbit = cam.add<Rotate1>();
  // Switched off first, so that finding it enabled later is the work of run.
  orbit.setEnabled(false);
  cam.add<run>();
  SceneObject& intro = race.engine.createObject("intro");
  intro.add<ClipPlayer>().addClip(clip);
  SceneObject& bike = race.engine.createObject("bike");
  bike.add<ClipPlayer>().addClip(clipOf("heavyBike", 2.0f));
  SceneObject& biker = race.engine.createObject("biker");
  runing& seat = intro.add<runing>();
  seat.bike = &bike;
  seat.biker = &biker;
  race.frames(1);
  EXPECT_TRUE(cam.get<ClipPlayer>()->isPlaying("race1"));
  race.seconds(1.2f);
  // The clip is over by now, yet nothing has happened: both scripts wait a little longer than its
  // length, and act between about 1.22 and 1.32 s.
  EXPECT_FALSE(orbit.enabled());
  EXPECT_FALSE(seat.seated);
  race.seconds(0.1f);
  EXPECT_TRUE(orbit.enabled());
  EXPECT_TRUE(seat.seated);
  // Seating means making the biker a child of the bike, so that it moves along when the bike's own
  // clip plays.
  EXPECT_EQ(biker.transform().parent(), &bike.transform());
  EXPECT_TRUE(bike.get<ClipPlayer>()->isPlaying("heavyBike"));
}

} // namespace
