/*
 * Checks the bike component through its whole race: start, torque and brake, forward rays, ramp
 * flights, contacts, shield, explosions and revival. A test builds a RaceFixture, starts the race,
 * changes shared flags or places an object ahead, then steps frames or hands the contact straight
 * to the bike with race.touch. Two tests near the end let the physics world produce the contact
 * instead. Results show up in the rider, the rear wheel, the engine clock and the static state
 * under shared::. Contacts are ignored until the race has started, so startRace comes before
 * touch.
 */
#include "../RaceFixture.h"

#include "engine/anim/CameraShake.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/tiltControl.h"
#include "game/player/turnLevelcontrols.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::RaceFixture;
using dr::test::RaceOptions;

namespace {

// Something the bike can run into, with a collider, `ahead` metres in front of the bike.
SceneObject& thing(RaceFixture& race, const std::string& name, const std::string& tag, float ahead = 30.0f,
                   bool trigger = false) {
  // The place is measured from where the bike is at the time of the call, half a metre up. The
  // collider is a one-metre cube, solid unless trigger is set. Most callers deliver the contact
  // themselves through race.touch, so the bike need not ride the distance.
  SceneObject& o = race.engine.createObject(name);
  o.setTag(tag);
  o.transform().setPosition(race.position() + Vec3{0.0f, 0.5f, ahead});
  o.add<BoxCollider>(Vec3{1.0f}).setTrigger(trigger);
  return o;
}

} // namespace

// --- Start ---

TEST(heavyBikeTurns, StartPutsTheRaceStateBackAndArmsTheLatches) {
  // The bike is held back so that the shared state can be dirtied first; spawning it then has
  // something to reset.
  RaceFixture race({.buildBike = false});
  shared::heavyBikeTurns::score = 900;
  shared::heavyBikeTurns::coins = 4;
  shared::heavyBikeTurns::boostbool = shared::heavyBikeTurns::isdead = shared::heavyBikeTurns::Onramp = true;
  shared::heavyBikeTurns::startRace = shared::heavyBikeTurns::activateShield =
      shared::heavyBikeTurns::isShielded = true;
  race.spawnBike();
  race.frames(1);
  heavyBikeTurns& b = *race.bike;
  EXPECT_EQ(shared::heavyBikeTurns::score, 0);
  EXPECT_EQ(shared::heavyBikeTurns::coins, 0);
  EXPECT_FALSE(shared::heavyBikeTurns::boostbool || shared::heavyBikeTurns::isdead ||
               shared::heavyBikeTurns::Onramp || shared::heavyBikeTurns::startRace ||
               shared::heavyBikeTurns::activateShield || shared::heavyBikeTurns::isShielded);
  EXPECT_EQ(shared::heavyBikeTurns::speed_now, 20.0f);
  // These latches are armed when true. The first physics step or a ramp uses them up, and the end
  // of a flight or a revival arms the ramp ones again.
  EXPECT_TRUE(b.velocityOnce && b.once && b.Ramponce && b.rampOnce);
  EXPECT_FALSE(b.jump || b.flyoverStart || b.rampControl);
  // 2304 is 256 + 2048, so bits 8 and 11 are set: two layers for the forward rays.
  EXPECT_EQ(b.layerMask, 2304);
  EXPECT_EQ(b.boost_power, 70);
  EXPECT_EQ(b.z_position, 2.2f);
  EXPECT_EQ(race.rearWheel().motorTorque, 20.0f);
  // Start creates the key when the store has none; the next test shows that it leaves an existing
  // value alone.
  EXPECT_TRUE(race.store.hasKey(keys::singelLevelScore));
  EXPECT_EQ(race.body().centerOfMass(), b.COM->localPosition());
}

TEST(heavyBikeTurns, KeepsAnExistingLevelScore) {
  RaceFixture race({.buildBike = false});
  // Has to be stored before the bike spawns, because start is the step that could overwrite it.
  race.store.setInt(keys::singelLevelScore, 1234);
  race.spawnBike();
  race.frames(1);
  EXPECT_EQ(race.store.getInt(keys::singelLevelScore), 1234);
}

TEST(heavyBikeTurns, ShowsTheRigOfTheChosenBike) {
  struct Case {
    int bikeCount;
    const char* rig;
    int levelID;
  };
  // A bikeCount of 7 falls back to the heavy bike. levelID tells the two rigs apart here and is
  // not the race level.
  for (const Case c : {Case{1, "tallguy", 1}, Case{2, "fatguy", 0}, Case{7, "tallguy", 1}}) {
    RaceFixture race({.bikeCount = c.bikeCount});
    heavyBikeTurns& b = *race.bike;
    ASSERT_TRUE(b.player) << c.bikeCount;
    EXPECT_EQ(b.player->name(), c.rig) << c.bikeCount;
    EXPECT_EQ(b.levelID, c.levelID);
    EXPECT_TRUE(b.player->activeSelf());
    SceneObject* other = b.player == b.tallguy ? b.fatguy : b.tallguy;
    EXPECT_FALSE(other->activeSelf());
    // Just one rider script is set, the one that goes with the visible rig; code that picks the
    // rider by levelID relies on this.
    EXPECT_EQ(c.levelID == 1, b.heavyBikeScript != nullptr);
    EXPECT_EQ(c.levelID == 0, b.harleyBikescript != nullptr);
  }
}

struct LevelCase {
  int level;
  int target;
  float timeCounter; // negative: the level's own clock rules run it (levels 1 and 8)
};

class LevelTargets : public ::testing::TestWithParam<LevelCase> {};

// The target has to reach both the shared motor_power and the bike's currentPower, which gives the
// normal target when no boost runs.
TEST_P(LevelTargets, SetTheTorqueTargetAndThePacedLevelsClock) {
  RaceFixture race({.level = GetParam().level});
  EXPECT_EQ(shared::heavyBikeTurns::motor_power, GetParam().target);
  EXPECT_EQ(race.bike->currentPower, GetParam().target);
  // A negative entry skips the clock check and leaves only the torque target tested.
  if (GetParam().timeCounter >= 0.0f) {
    EXPECT_EQ(ConstAndVarClass::instance->timeCounter, GetParam().timeCounter);
  }
}

// Levels 2, 5 and 17 have targets of their own and a clock of 0. Levels 3 and 30 share 185 with a
// clock of 60.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTargets,
                         ::testing::Values(LevelCase{2, 250, 0.0f}, LevelCase{5, 230, 0.0f},
                                           LevelCase{17, 280, 0.0f}, LevelCase{3, 185, 60.0f},
                                           LevelCase{30, 185, 60.0f}, LevelCase{1, 185, -1.0f},
                                           LevelCase{8, 185, -1.0f}));

// --- Torque and brake ---

TEST(heavyBikeTurns, FirstStepOfTheRaceGivesTheLaunchTorque) {
  RaceFixture race;
  // Before the start signal the torque stays at its initial 20, however many frames pass.
  race.frames(10);
  EXPECT_EQ(race.rearWheel().motorTorque, 20.0f);
  shared::handleArrow::start = true; // the start sequence: startRace follows later
  race.frames(2);                    // a physics step comes within two frames
  EXPECT_FALSE(race.bike->velocityOnce);
  EXPECT_EQ(shared::heavyBikeTurns::speed_now, 40.0f);
  EXPECT_EQ(race.rearWheel().motorTorque, 40.0f);
  // The brake is the motor torque plus 150, so 40 + 150 = 190.
  EXPECT_EQ(race.rearWheel().brakeTorque, 190.0f); // not racing yet
}

struct TorqueCase {
  float start;
  int target;
  bool boost;
  int frames;
  float expected;
};

class TorqueRule : public ::testing::TestWithParam<TorqueCase> {};

// The torque moves by 1 each frame, up or down, and stops on the target. From 40 towards 185, 100
// frames give 140, and 400 frames give 185 rather than 440.
TEST_P(TorqueRule, MovesExactlyOnePerFrameTowardsTheTarget) {
  const TorqueCase c = GetParam();
  RaceFixture race;
  race.startRace();
  race.frames(1);
  // Set after the race has started, so that these values replace the level's own target and
  // torque.
  race.bike->currentPower = c.target;
  shared::heavyBikeTurns::boostbool = c.boost;
  shared::heavyBikeTurns::motor_power = c.boost ? 70 : c.target; // as the next physics step will
  race.rearWheel().motorTorque = c.start;
  race.frames(c.frames);
  EXPECT_EQ(race.rearWheel().motorTorque, c.expected);
  EXPECT_EQ(race.rearWheel().brakeTorque, 0.0f);
}

// A target of -10 shows the floor: 3 falls to 0 in three frames and stays there, while a torque
// already at -3 is left as it is.
INSTANTIATE_TEST_SUITE_P(Cases, TorqueRule,
                         ::testing::Values(TorqueCase{40.0f, 185, false, 1, 41.0f},
                                           TorqueCase{40.0f, 185, false, 100, 140.0f},
                                           TorqueCase{40.0f, 185, false, 400, 185.0f},
                                           TorqueCase{185.0f, 185, true, 1, 184.0f}, // into a boost
                                           TorqueCase{185.0f, 185, true, 100, 85.0f},
                                           TorqueCase{185.0f, 185, true, 400, 70.0f}, // holds at 70
                                           TorqueCase{3.0f, -10, false, 10, 0.0f},    // never below 0
                                           TorqueCase{-3.0f, -10, false, 10, -3.0f}));

struct StopCase {
  const char* what;
  // A plain function pointer is enough because the lambdas capture nothing; they change static
  // state or the race they are given.
  void (*apply)(RaceFixture&);
};

class NotRacing : public ::testing::TestWithParam<StopCase> {};

// Any one of these states is enough to stop the drive. The motor torque freezes where it was and
// the brake is worked out from it, so a torque held at 60 brakes at 210.
TEST_P(NotRacing, BrakesAtTheMotorTorquePlus150AndHoldsTheTorque) {
  RaceFixture race;
  race.startRace();
  race.frames(30);
  GetParam().apply(race);
  race.frames(2); // the rider's state reaches the bike at a physics step
  // Read only after the stop has taken hold; an earlier reading could still include a frame of
  // acceleration.
  const float torque = race.rearWheel().motorTorque;
  race.frames(10);
  EXPECT_EQ(race.rearWheel().motorTorque, torque);
  EXPECT_EQ(race.rearWheel().brakeTorque, torque + 150.0f);
}

// The "crashed" case raises only the rider's crash flag, and "dead" uses the flag in
// heavyBikeTurnControls, which is separate from heavyBikeTurns::isdead.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotRacing,
    ::testing::Values(
        StopCase{"not started", [](RaceFixture&) { shared::heavyBikeTurns::startRace = false; }},
        StopCase{"crashed", [](RaceFixture& r) { r.rider().crash = true; }},
        StopCase{"dead", [](RaceFixture&) { shared::heavyBikeTurnControls::isdead = true; }},
        StopCase{"paused",
                 [](RaceFixture&) { shared::endlessmodeGraphics::gameMode.assume(GameMode::Pause); }},
        StopCase{"revival",
                 [](RaceFixture&) { shared::endlessmodeGraphics::gameMode.assume(GameMode::Revival); }},
        StopCase{"over",
                 [](RaceFixture&) { shared::endlessmodeGraphics::gameMode.assume(GameMode::GameOver); }}));

TEST(heavyBikeTurns, RacingPublishesTheSpeedAndStartsBothRiders) {
  RaceFixture race;
  race.startRace();
  race.seconds(3.0f);
  EXPECT_NEAR(shared::heavyBikeTurns::speed_now, glm::length(race.body().velocity()), 0.2f);
  EXPECT_GT(shared::heavyBikeTurns::speed_now, 5.0f);
  // Both control classes get the signal although only one rider is mounted.
  EXPECT_TRUE(shared::heavyBikeTurnControls::startGame);
  EXPECT_TRUE(shared::turnLevelcontrols::startGame);
}

// --- Forward rays ---

TEST(heavyBikeTurns, GangsterAheadCrashesTheRiderAndWidensItsCapsule) {
  RaceFixture race;
  // The start signal alone is enough for the rays to work; startRace is not set here.
  shared::handleArrow::start = true;
  SceneObject& g = race.engine.createObject("gangster");
  g.setTag("Gangster");
  g.setLayer(layers::Ahead);
  g.transform().setPosition(race.position() + Vec3{0.0f, 0.5f, 1.4f});
  auto& capsule = g.add<CapsuleCollider>(0.3f, 1.8f);
  race.frames(2);
  // Widened from 0.3 by the ray hit, before any contact takes place.
  EXPECT_EQ(capsule.radius(), 0.4f);
  EXPECT_TRUE(race.rider().crash);
  EXPECT_EQ(race.bike->hit.object, &g);
}

// thing() adds a box and no capsule, so the widening has to be skipped while the crash still
// happens. The layer and tag also differ from the test above, covering the other pair.
TEST(heavyBikeTurns, GangsterWithoutACapsuleStillCrashesTheRider) {
  RaceFixture race;
  shared::handleArrow::start = true;
  SceneObject& g = thing(race, "attacker", "gangsterAttack", 1.4f);
  g.setLayer(layers::Rivals);
  race.frames(2);
  EXPECT_TRUE(race.rider().crash);
  EXPECT_EQ(g.get<CapsuleCollider>(), nullptr);
}

TEST(heavyBikeTurns, ForwardRaysSeeOnlyTheirTwoLayers) {
  RaceFixture race;
  shared::handleArrow::start = true;
  SceneObject& g = thing(race, "gangster", "Gangster", 1.4f);
  // Tag and distance are ones that would crash the rider, so the layer alone keeps the ray from
  // seeing it.
  g.setLayer(layers::PushedBack);
  race.frames(2);
  EXPECT_FALSE(race.rider().crash);
  EXPECT_EQ(race.bike->hit.object, nullptr);
}

TEST(heavyBikeTurns, RampAheadStartsAFlightOnce) {
  RaceFixture race;
  shared::handleArrow::start = true;
  SceneObject& ramp = race.engine.createObject("Ramp 3");
  // The collider sits on a child, and only its parent carries the ramp's name, as the ray's hit
  // object is not the ramp itself.
  SceneObject& lip = race.engine.createObject("lip", &ramp);
  lip.setLayer(layers::Ahead);
  lip.transform().setPosition(race.position() + Vec3{0.0f, 0.07f, 0.7f});
  lip.add<BoxCollider>(Vec3{2.0f, 0.05f, 0.1f});
  race.frames(2);
  heavyBikeTurns& b = *race.bike;
  EXPECT_TRUE(b.flyoverStart);
  EXPECT_TRUE(b.newRamp);
  // Both latches are spent, so the same ramp cannot start a second flight while the bike is still
  // on it.
  EXPECT_FALSE(b.Ramponce);
  EXPECT_FALSE(b.rampOnce);
  EXPECT_TRUE(b.isCallPending("boolFalse"));
}

// --- Flight ---

TEST(heavyBikeTurns, RampTriggerFlightEndsAfterOneAndAQuarterSeconds) {
  RaceFixture race;
  race.startRace();
  heavyBikeTurns& b = *race.bike;
  // Hidden by hand so that the end of the flight has something to bring back.
  b.heavyBike_shadow->setActive(false);
  SceneObject& start = thing(race, "rampStart", "rampStart", 30.0f, true);
  race.touch(start, true);
  EXPECT_TRUE(b.flyoverStart);
  EXPECT_FALSE(b.rampOnce);
  race.touch(start, true); // a second touch of the same ramp does nothing more
  // At 60 frames a second the 1.25 s flight lasts 75 frames: 74 are still inside it, and the two
  // that follow pass its end.
  race.frames(74);
  EXPECT_TRUE(b.flyoverStart);
  EXPECT_FALSE(shared::heavyBikeTurns::Onramp);
  race.frames(2);
  EXPECT_FALSE(b.flyoverStart);
  EXPECT_TRUE(shared::heavyBikeTurns::Onramp);
  EXPECT_EQ(shared::PhycamViews::counter, 2);
  EXPECT_TRUE(b.rampOnce && b.Ramponce && b.once);
  EXPECT_TRUE(b.heavyBike_shadow->activeSelf());
  EXPECT_TRUE(b.harleyBike_shadow->activeSelf());
}

TEST(heavyBikeTurns, BoostOutlastingAFlightKeepsTheBoostTarget) {
  RaceFixture race;
  race.startRace();
  race.frames(1);
  shared::heavyBikeTurns::boostbool = true;
  race.bike->RampStarted();
  // The flight ends at 1.25 s, inside this wait. Its clean-up must not put the level's normal
  // target back while a boost is running.
  race.seconds(1.3f);
  EXPECT_EQ(shared::heavyBikeTurns::motor_power, 70);
}

TEST(heavyBikeTurns, RampJumpRaisesTheJumpFlagForAThirdOfASecond) {
  RaceFixture race;
  race.bike->rampJumpStart();
  EXPECT_TRUE(shared::heavyBikeTurns::jumpAnim);
  // 20 frames are a third of a second, right at the edge, so the flag is still up; two more take
  // it past.
  race.frames(20);
  EXPECT_TRUE(shared::heavyBikeTurns::jumpAnim);
  race.frames(2);
  EXPECT_FALSE(shared::heavyBikeTurns::jumpAnim);
}

// --- Contacts ---

struct WobbleCase {
  const char* tag;
  bool trigger;
};

class Wobbles : public ::testing::TestWithParam<WobbleCase> {};

// Each of these contacts counts as one bare-handed blow, which is 1 of the 3 needed to crash.
TEST_P(Wobbles, SmallMinesAndBarrelsWobbleAndNeverCrash) {
  RaceFixture race;
  race.startRace();
  SceneObject& o = thing(race, "hurdle", GetParam().tag, 12.0f, GetParam().trigger);
  race.touch(o, GetParam().trigger);
  EXPECT_EQ(race.rider().attackCount, 1);
  EXPECT_FALSE(race.rider().crash);
  // The place of the hit is recorded as the object's z, for wobbles and crashes alike.
  EXPECT_FLOAT_EQ(shared::heavyBikeTurns::hurdlePosition, o.transform().position().z);
}

INSTANTIATE_TEST_SUITE_P(Tags, Wobbles,
                         ::testing::Values(WobbleCase{"smallMine", false}, WobbleCase{"barrel", false},
                                           WobbleCase{"barrel", true}));

struct CrashCase {
  const char* tag;
  bool trigger;
};

class Crashes : public ::testing::TestWithParam<CrashCase> {};

// These tags crash the rider at once, without going through the wobble count.
TEST_P(Crashes, TrafficHurdlesMinesAndRocketsCrash) {
  RaceFixture race;
  race.startRace();
  SceneObject& o = thing(race, "hurdle", GetParam().tag, 12.0f, GetParam().trigger);
  race.touch(o, GetParam().trigger);
  EXPECT_TRUE(race.rider().crash) << GetParam().tag;
  EXPECT_FLOAT_EQ(shared::heavyBikeTurns::hurdlePosition, o.transform().position().z);
}

// The flag is part of the rule: "hurdles" crashes as a trigger here, while the next test shows
// that it does nothing as a solid collision.
INSTANTIATE_TEST_SUITE_P(Tags, Crashes,
                         ::testing::Values(CrashCase{"car", false}, CrashCase{"newLevelHurdle", false},
                                           CrashCase{"Gangster", false},
                                           CrashCase{"old gangsterAttack", false}, CrashCase{"Mine", false},
                                           CrashCase{"rocket", false}, CrashCase{"car", true},
                                           CrashCase{"chowkCar2", true}, CrashCase{"hurdles", true},
                                           CrashCase{"hurdle", true}, CrashCase{"Gangster", true},
                                           CrashCase{"newLevelHurdle", true}));

TEST(heavyBikeTurns, UnknownTagsAndTriggerOnlyTagsDoNothingOnCollision) {
  RaceFixture race;
  race.startRace();
  // Tags are told apart closely: "chowkCar" is ignored here although "chowkCar2" crashes as a
  // trigger. A solid "rampStart" starts no flight either.
  for (const char* tag : {"chowkCar", "hurdles", "rampStart", "Untagged"}) {
    SceneObject& o = thing(race, "x", tag);
    race.touch(o, false);
  }
  EXPECT_EQ(race.rider().attackCount, 0);
  EXPECT_FALSE(race.bike->flyoverStart);
}

class IgnoredContacts : public ::testing::TestWithParam<StopCase> {};

TEST_P(IgnoredContacts, AreIgnoredEntirely) {
  RaceFixture race;
  race.startRace();
  race.frames(1);
  GetParam().apply(race);
  race.frames(2);
  // A value no contact here would write, as the objects stand ahead of the bike; if it survives,
  // neither touch got through.
  shared::heavyBikeTurns::hurdlePosition = -1.0f;
  // Taken after the state is applied, so that only the two touches below could raise it.
  const int hits = race.rider().attackCount;
  SceneObject& car = thing(race, "car", "car");
  SceneObject& barrel = thing(race, "barrel", "barrel", 20.0f, true);
  race.touch(car, false);
  race.touch(barrel, true);
  EXPECT_EQ(shared::heavyBikeTurns::hurdlePosition, -1.0f);
  EXPECT_EQ(race.rider().attackCount, hits);
  // The barrel trigger would have dropped the scale to 0.2.
  EXPECT_EQ(race.engine.time().scale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IgnoredContacts,
    ::testing::Values(StopCase{"before the start", [](RaceFixture&) { shared::handleArrow::start = false; }},
                      StopCase{"after death", [](RaceFixture&) { shared::heavyBikeTurns::isdead = true; }},
                      StopCase{"during a crash", [](RaceFixture& r) { r.rider().carCrash(); }}));

TEST(heavyBikeTurns, ShieldAbsorbsThreeHitsThenDrops) {
  RaceFixture race;
  race.startRace();
  // A one-shot request: the next frame clears it, raises shieldOn and loads three charges.
  shared::heavyBikeTurns::activateShield = true;
  race.frames(1);
  heavyBikeTurns& b = *race.bike;
  EXPECT_FALSE(shared::heavyBikeTurns::activateShield);
  EXPECT_TRUE(shared::heavyBikeTurns::shieldOn);
  EXPECT_EQ(b.shieldCounter, 3);
  EXPECT_TRUE(b.shieldEffect->activeSelf());
  SceneObject& car = thing(race, "car", "car");
  // Each hit spends one charge, leaving 2, 1 and 0. isShielded tells whether the latest hit was
  // absorbed, so it is still true for the hit that empties the shield.
  for (int charges = 2; charges >= 0; --charges) {
    race.touch(car, false);
    EXPECT_TRUE(shared::heavyBikeTurns::isShielded);
    EXPECT_EQ(b.shieldCounter, charges);
    EXPECT_FALSE(race.rider().crash);
  }
  EXPECT_FALSE(shared::heavyBikeTurns::shieldOn);
  EXPECT_FALSE(b.shieldEffect->activeSelf());
  // The fourth hit finds no charge left, so isShielded turns false and the car crashes the rider.
  race.touch(car, false);
  EXPECT_FALSE(shared::heavyBikeTurns::isShielded);
  EXPECT_TRUE(race.rider().crash);
}

TEST(heavyBikeTurns, ShieldTestForARivalsBlow) {
  RaceFixture race;
  heavyBikeTurns& b = *race.bike;
  b.isShieldedFtn();
  EXPECT_FALSE(shared::heavyBikeTurns::isShielded);
  b.turnShieldOn();
  // Asking is not free: the test itself spends a charge, 3 to 2, so it should run once for each
  // blow.
  b.isShieldedFtn();
  EXPECT_TRUE(shared::heavyBikeTurns::isShielded);
  EXPECT_EQ(b.shieldCounter, 2);
}

class ShieldBreakers : public ::testing::TestWithParam<const char*> {};

// A car takes one charge, but these take all three. The hit that empties the shield is still
// absorbed, so the rider stays up.
TEST_P(ShieldBreakers, SpendTheWholeShieldAtOnce) {
  RaceFixture race;
  race.startRace();
  heavyBikeTurns& b = *race.bike;
  b.turnShieldOn();
  SceneObject& o = thing(race, "blast", GetParam());
  race.touch(o, false);
  EXPECT_TRUE(shared::heavyBikeTurns::isShielded);
  EXPECT_FALSE(shared::heavyBikeTurns::shieldOn);
  EXPECT_EQ(b.shieldCounter, 0);
  EXPECT_FALSE(b.shieldEffect->activeSelf());
  EXPECT_FALSE(race.rider().crash);
}

INSTANTIATE_TEST_SUITE_P(Tags, ShieldBreakers, ::testing::Values("Mine", "rocket"));

TEST(heavyBikeTurns, MinesAreSpentOnContactWhateverTheShield) {
  for (bool shield : {false, true}) {
    for (const char* tag : {"Mine", "smallMine"}) {
      RaceFixture race; // a mine may crash the rider, who then takes no more contacts
      race.startRace();
      if (shield) race.bike->turnShieldOn();
      SceneObject& mine = thing(race, tag, tag);
      race.touch(mine, false);
      // With its collider off, the mine cannot be hit again, whether or not the shield took the
      // blast.
      EXPECT_FALSE(mine.get<BoxCollider>()->enabled()) << tag << shield;
    }
  }
}

struct BlastCase {
  int level;
  const char* tag;
  // Written to the store before the race; 1 silences the blast but leaves the visible effects as
  // they are.
  int soundOff;
  bool sound;
  bool shake;
  // The bike's own explosion object, separate from the burst that lies beside the mine.
  bool explosion;
  bool childSwap;
};

class Blasts : public ::testing::TestWithParam<BlastCase> {};

TEST_P(Blasts, ExplodeOnTheirLevels) {
  const BlastCase c = GetParam();
  RaceFixture race({.level = c.level});
  race.store.setInt(keys::SoundOff, c.soundOff);
  race.startRace();
  // The burst and the mine become siblings under one holder. When the mine goes off it hides
  // itself and shows the burst, so the burst starts out hidden.
  SceneObject& holder = race.engine.createObject("mine holder");
  SceneObject& burst = race.engine.createObject("burst", &holder);
  burst.setActive(false);
  SceneObject& o = thing(race, "mine", c.tag);
  o.transform().setParent(&holder.transform());
  race.touch(o, false);
  heavyBikeTurns& b = *race.bike;
  EXPECT_EQ(race.audio.timesStarted("explosion"), c.sound ? 1u : 0u);
  EXPECT_EQ(b.camshakeScript->enabled(), c.shake);
  EXPECT_EQ(b.explosion->activeSelf(), c.explosion);
  EXPECT_EQ(burst.activeSelf(), c.childSwap);
  EXPECT_EQ(!o.activeSelf(), c.childSwap);
  if (c.shake) {
    EXPECT_EQ(b.camshakeScript->amount, 0.2f);
    EXPECT_EQ(b.camshakeScript->duration, 0.1f);
  }
}

// Full mines use every effect on levels 13 and 22, and small ones leave out the bike's explosion.
// Rockets explode on level 6 without shaking the camera. On level 1 a mine shows nothing, and
// neither does a rocket on level 13.
INSTANTIATE_TEST_SUITE_P(Levels, Blasts,
                         ::testing::Values(BlastCase{13, "Mine", 0, true, true, true, true},
                                           BlastCase{22, "Mine", 1, false, true, true, true},
                                           BlastCase{22, "smallMine", 0, true, true, false, true},
                                           BlastCase{1, "Mine", 0, false, false, false, false},
                                           BlastCase{6, "rocket", 0, true, false, true, false},
                                           BlastCase{6, "rocket", 1, false, false, true, false},
                                           BlastCase{13, "rocket", 0, false, false, false, false}));

TEST(heavyBikeTurns, BarrelTriggerSlowsTheGameForAQuarterSecondOfGameTime) {
  RaceFixture race;
  race.startRace();
  SceneObject& barrel = thing(race, "barrel", "barrel", 20.0f, true);
  race.touch(barrel, true);
  EXPECT_EQ(race.engine.time().scale(), 0.2f);
  // The physics step follows the scale: 0.02 * 0.2 = 0.004.
  EXPECT_EQ(race.engine.time().fixedStep(), 0.004f);
  // The rider's wobble eases time back from 0.1 s on and lands on normal speed exactly.
  race.frames(120);
  EXPECT_EQ(race.engine.time().scale(), 1.0f);
  EXPECT_EQ(race.engine.time().fixedStep(), 0.02f);
  EXPECT_FALSE(race.rider().setTimeScale);
  EXPECT_EQ(race.rider().attackCount, 1);
}

// The same tag as the trigger case, but a solid hit leaves the clock alone and switches the
// barrel's collider off.
TEST(heavyBikeTurns, BarrelCollisionDoesNotSlowTheGame) {
  RaceFixture race;
  race.startRace();
  SceneObject& barrel = thing(race, "barrier hurdle", "barrel");
  race.touch(barrel, false);
  EXPECT_EQ(race.engine.time().scale(), 1.0f);
  EXPECT_EQ(race.engine.time().fixedStep(), 0.02f);
  EXPECT_FALSE(barrel.get<BoxCollider>()->enabled()); // the barrier gives way
}

TEST(heavyBikeTurns, BarrelSideCollidersShiftTheLane) {
  struct Case {
    const char* name;
    bool trigger;
    float shift;
  };
  // All five share the "barrel" tag, so the object's name decides the shift. From a lane at 2.2,
  // the right collider leads to 1.2 and the left one to 3.2; a plain barrel leaves it.
  for (const Case c :
       {Case{"rightCollider", true, -1.0f}, Case{"leftCollider", true, 1.0f},
        Case{"rightCollider", false, -1.0f}, Case{"leftCollider", false, 1.0f}, Case{"barrel", true, 0.0f}}) {
    RaceFixture race;
    race.startRace();
    const float lane = race.bike->z_position;
    SceneObject& side = thing(race, c.name, "barrel", 20.0f, c.trigger);
    race.touch(side, c.trigger);
    EXPECT_EQ(race.bike->z_position, lane + c.shift) << c.name << c.trigger;
  }
}

TEST(heavyBikeTurns, PushesBackTrafficOnLayer14) {
  // Layer 0 is the comparison: the same car and the same contact, but no push.
  for (int layer : {14, 0}) {
    RaceFixture race;
    race.startRace();
    SceneObject& traffic = race.engine.createObject("traffic");
    traffic.transform().setPosition({2.0f, 0.0f, 100.0f});
    SceneObject& car = thing(race, "car body", "car");
    car.transform().setParent(&traffic.transform());
    car.setLayer(layer);
    race.touch(car, false);
    // The push moves the parent, not the touched body, by 15 units a second for one frame: 0.25 at
    // 60 frames a second.
    const float moved = 100.0f - traffic.transform().position().z;
    EXPECT_FLOAT_EQ(moved, layer == 14 ? 15.0f * race.engine.time().delta() : 0.0f) << layer;
  }
}

// --- Through the physics world ---

TEST(heavyBikeTurns, RidingIntoACarCrashesTheRider) {
  RaceFixture race;
  SceneObject& car = race.engine.createObject("traffic car");
  car.setTag("car");
  car.transform().setPosition(race.position() + Vec3{0.0f, 0.6f, 25.0f});
  car.add<BoxCollider>(Vec3{1.6f, 1.2f, 3.5f});
  // A kinematic body is not moved by the impact, so its position can still be compared with the
  // recorded one.
  car.add<RigidBody>().setKinematic(true);
  race.startRace();
  race.seconds(6.0f);
  EXPECT_TRUE(race.rider().crash);
  EXPECT_NEAR(shared::heavyBikeTurns::hurdlePosition, car.transform().position().z, 1e-3f);
}

TEST(heavyBikeTurns, RidingThroughABarrelVolumeSlowsTheGame) {
  RaceFixture race;
  SceneObject& barrel = thing(race, "barrel zone", "barrel", 25.0f, true);
  barrel.get<BoxCollider>()->setSize({3.0f, 2.0f, 1.0f});
  race.startRace();
  float slowest = 1.0f;
  for (int i = 0; i < 6 * 60; ++i) {
    // The slow-down is over before the six seconds are, so the lowest scale has to be caught frame
    // by frame.
    race.frames(1);
    slowest = std::min(slowest, race.engine.time().scale());
  }
  EXPECT_EQ(slowest, 0.2f);
  // Riding through the whole volume counts as one blow, not one for each frame spent inside.
  EXPECT_EQ(race.rider().attackCount, 1);
}

// --- Revival ---

TEST(heavyBikeTurns, RevivalPutsTheBikeBackInTheRace) {
  // Level 13 is one where mines explode, so the revival also has an explosion and a camera shake
  // to clear.
  RaceFixture race({.level = 13});
  race.startRace();
  race.seconds(2.0f);
  SceneObject& mine = thing(race, "mine", "Mine");
  race.touch(mine, false); // explodes and crashes
  heavyBikeTurns& b = *race.bike;
  ASSERT_TRUE(race.rider().crash);
  ASSERT_TRUE(b.explosion->activeSelf());
  race.seconds(2.0f);
  EXPECT_LT(race.hudSpeed(), 1.0f); // braked to a stop
  // Flags, counter and heading are dirtied by hand, so that each check below shows a real reset
  // and not a value that was right already.
  shared::heavyBikeTurns::isdead = true;
  shared::heavyBikeTurns::boostbool = shared::heavyBikeTurns::Onramp = true;
  b.flyoverStart = true;
  b.counter = 3;
  race.bikeObject->transform().setEulerAngles({0.0f, 20.0f, 0.0f});

  // The revive flow: back to racing, rider and bike restarted together.
  game::shared::endlessmodeGraphics::gameMode.assume(game::GameMode::Idle);
  race.rider().RevivalStart();
  b.revivalStart();
  EXPECT_TRUE(shared::heavyBikeTurns::startRace);
  EXPECT_TRUE(shared::tiltControl::startTiltAfterCam);
  EXPECT_FALSE(shared::heavyBikeTurns::isdead || shared::heavyBikeTurns::boostbool ||
               shared::heavyBikeTurns::Onramp);
  EXPECT_FALSE(b.flyoverStart);
  EXPECT_TRUE(b.velocityOnce && b.once && b.Ramponce && b.rampOnce);
  EXPECT_EQ(b.counter, 0);
  EXPECT_EQ(shared::heavyBikeTurns::speed_now, 20.0f);
  // The same 20 as at the first start, so the launch kick can happen again now that velocityOnce
  // is armed.
  EXPECT_EQ(race.rearWheel().motorTorque, 20.0f);
  EXPECT_FALSE(b.explosion->activeSelf());
  EXPECT_FALSE(b.camshakeScript->enabled());
  EXPECT_EQ(race.bikeObject->transform().rotation(), identityRotation());
  // One routine belongs to the bike: it gives the restart pushes over time and must end by itself.
  EXPECT_EQ(race.engine.routines().runningCount(&b), 1u);
  race.seconds(1.5f);
  EXPECT_EQ(race.engine.routines().runningCount(&b), 0u); // three pushes done
  EXPECT_GT(race.hudSpeed(), 10.0f);
  race.seconds(10.0f);
  // Reaching cruising speed shows that the torque and brake rules took over again after the
  // pushes.
  EXPECT_NEAR(race.hudSpeed(), 88.8f, 1.0f); // cruising again
}
