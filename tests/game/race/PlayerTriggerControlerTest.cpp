// The bike's trigger volumes: level-1 checkpoints and the stunt-ramp rotation lock.

#include "tests/game/DesertRace.h"

#include "engine/core/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/race/PlayerTriggerControler.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// Delivers a contact straight to the component, so no physics step or real overlap is needed. The
// other object stands for both the collider and its body, and the contact lives only for this
// call.
void touch(PlayerTriggerControler& on, SceneObject& other, ContactDispatch::Phase phase) {
  Contact c;
  c.otherObject = &other;
  c.otherBody = &other;
  ContactDispatch::deliver(on, phase, c);
}

TEST(PlayerTriggerControler, ATakenCheckpointDisappearsWithItsSound) {
  DesertRace race({.level = 1});
  SceneObject& gate = *race.engine.findIncludingInactive("checkPoint");
  PlayerTriggerControler& triggers = *PlayerTriggerControler::instance;
  touch(triggers, gate, ContactDispatch::Phase::TriggerEnter);
  EXPECT_FALSE(gate.activeSelf());
  EXPECT_EQ(race.audio.timesStarted("checkpoint"), 1u);
}

// One pitch of the bike on the ramp, with or without the ramp entered before, and whether its
// rotation must lock.
struct TiltCase {
  float pitchDegrees; // about x: negative lifts the front
  bool armed;         // the ramp was entered (stuntOneTime)
  bool locks;
};

class StuntLock : public ::testing::TestWithParam<TiltCase> {};

// The limit applies to the sine of half the pitch: 25° gives 0.216, above 0.196, while 20° gives
// 0.174, below it. So -25° locks unarmed, -20° does not lock even when armed, and +25° needs
// arming.
TEST_P(StuntLock, LocksABackwardTiltAlwaysAndAForwardOneOnlyWhenArmed) {
  const TiltCase c = GetParam();
  DesertRace race({.level = 3});
  SceneObject& bike = race.bike();
  PlayerTriggerControler& triggers = *PlayerTriggerControler::instance;
  SceneObject& ramp = race.engine.createObject("ramp");
  ramp.setTag("StuntRamp");
  // Set by hand in place of a ramp entry, so the stay contact can be tested alone.
  triggers.stuntOneTime = c.armed;
  bike.transform().setEulerAngles({c.pitchDegrees, 0.0f, 0.0f});
  touch(triggers, ramp, ContactDispatch::Phase::TriggerStay);
  RigidBody& body = *bike.get<RigidBody>();
  EXPECT_EQ(body.frozen() == Freeze::Rotation, c.locks) << c.pitchDegrees;
  // The ramp disappears exactly when the lock takes hold, so it cannot trigger again.
  EXPECT_EQ(ramp.activeSelf(), !c.locks);
  if (!c.locks) return;
  // Locking uses up the arming.
  EXPECT_FALSE(triggers.stuntOneTime);
  race.seconds(0.55f); // released after 0.5 s of real time, roll still held
  EXPECT_EQ(body.frozen(), Freeze::RotationZ);
}

// sin(θ/2) = 0.196 at θ ≈ 22.6°.
INSTANTIATE_TEST_SUITE_P(Tilts, StuntLock,
                         ::testing::Values(TiltCase{-25.0f, false, true}, TiltCase{-20.0f, true, false},
                                           TiltCase{25.0f, false, false}, TiltCase{25.0f, true, true}));

} // namespace
