// The helicopter of levels 15 and 28: hovering ahead, the attack clock, the warning and its homing
// missiles.

#include "tests/game/DesertRace.h"

#include "game/combat/heliControls.h"
#include "game/combat/heliMissileScript.h"
#include "game/combat/heliMissileShoot.h"
#include "game/core/UIObjectHandling.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// Runs a level with the helicopter and checks the chain from clock to missile: heliControls raises
// the shared heliMove signal, heliMissileShoot answers it with a delay and a warning, and the
// missile then homes on the bike for a limited time. Each test enters the chain at the link it
// needs, by raising the signal, calling Shoot, or creating a missile directly. The remaining links
// are left running or switched off so that they do not disturb the timing.
struct HeliRace : DesertRace {
  explicit HeliRace(int level = 15) : DesertRace({.level = level}) {
    begin();
    frames(1);
  }
  SceneObject& heli() { return *engine.findIncludingInactive("helicopter"); }
  heliControls& controls() { return *heli().get<heliControls>(); }
  heliMissileShoot& launcher() { return *heli().get<heliMissileShoot>(); }
  SceneObject* warning() { return UIObjectHandling::find(engine)->warningImg; }
  int missiles() {
    int n = 0;
    // The jeep's rockets carry the same tag, so the missile component decides what is counted.
    for (SceneObject* o : engine.findAllWithTag("rocket"))
      if (o->get<heliMissileScript>()) ++n;
    return n;
  }
};

TEST(heliControls, FliesOnlyOnLevelsFifteenAndTwentyEight) {
  for (int level : {9, 15, 18, 28}) {
    HeliRace race(level);
    // The search covers inactive objects too, so on other levels the helicopter must be absent
    // altogether, not just hidden.
    EXPECT_EQ(race.engine.findIncludingInactive("helicopter") != nullptr, level == 15 || level == 28)
        << level;
  }
}

TEST(heliControls, HoversThirtyAheadInsideTheRoad) {
  HeliRace race;
  // The bike rides on during these 900 frames, about 15 seconds, so the lead of thirty is held
  // against a moving target while the helicopter drifts sideways.
  for (int i = 0; i < 900; ++i) {
    race.frames(1);
    const Vec3 h = race.heli().transform().position();
    EXPECT_NEAR(h.z - race.bike().transform().position().z, 30.0f, 0.01f);
    EXPECT_GE(h.x, 1.15f);
    EXPECT_LE(h.x, 4.3f);
    if (HasFailure()) break;
  }
}

TEST(heliControls, RaisesTheAttackSignalEveryFourSeconds) {
  HeliRace race;
  race.launcher().setEnabled(false); // leaves the signal raised for us to see
  race.seconds(3.9f);
  EXPECT_FALSE(shared::heliControls::heliMove);
  race.seconds(0.2f);
  EXPECT_TRUE(shared::heliControls::heliMove);
  // The signal stays up until someone takes it. With the launcher disabled the test lowers it, or
  // the second check would see the first signal again.
  shared::heliControls::heliMove = false;
  race.seconds(4.0f);
  EXPECT_TRUE(shared::heliControls::heliMove);
  // Just over 8 seconds have passed, which holds two periods of four.
  EXPECT_EQ(race.controls().signals, 2);
}

TEST(heliControls, ARevivalSwallowsTheNextThreeSignals) {
  HeliRace race;
  race.launcher().revive();
  for (int i = 0; i < 3; ++i) {
    // The clock's callback is called directly, which saves waiting four seconds for each signal.
    // The third swallowed call also clears the shared revive flag, so the fourth raises the
    // signal.
    race.controls().resetBool();
    EXPECT_FALSE(shared::heliControls::heliMove) << i;
  }
  EXPECT_FALSE(shared::heliControls::revive);
  race.controls().resetBool();
  EXPECT_TRUE(shared::heliControls::heliMove);
}

TEST(heliControls, StandsStillWhileTheRaceIsNotRunning) {
  HeliRace race;
  race.race().Paused();
  const Vec3 at = race.heli().transform().position();
  race.seconds(2.0f);
  // The comparison is exact: even a tiny drift during the pause fails it.
  EXPECT_EQ(race.heli().transform().position(), at);
  EXPECT_FALSE(race.controls().hovering);
}

TEST(heliMissileShoot, TheWarningLastsOneAndAHalfRealSecondsWhateverTheTimeScale) {
  HeliRace race;
  race.engine.time().setScale(0.2f);
  race.launcher().Shoot();
  EXPECT_TRUE(race.warning()->activeSelf());
  // At scale 0.2 these 1.4 real seconds are 0.28 game seconds. With the 0.2 that follow, the real
  // total is 1.6, past the limit of 1.5, while a game clock would be at 0.48 and still show the
  // warning.
  race.seconds(1.4f);
  EXPECT_TRUE(race.warning()->activeSelf());
  race.engine.time().setScale(1.0f);
  race.seconds(0.2f);
  EXPECT_FALSE(race.warning()->activeSelf());
}

struct LastUnitsCase {
  float left;
  bool fires;
};
class LastUnits : public ::testing::TestWithParam<LastUnitsCase> {};

TEST_P(LastUnits, NoMissileInTheLastTwentyUnits) {
  HeliRace race;
  // The bike is held still so that the distance to the finish is the same when the warning ends as
  // when it began.
  race.bike().get<RigidBody>()->setKinematic(true);
  race.placeBike(race.engine.find("levelClear")->transform().position().z - GetParam().left);
  race.frames(1);
  race.launcher().Shoot();
  // The missile is due when the warning of 1.5 seconds ends, so 1.6 is enough to see whether it
  // was fired.
  race.seconds(1.6f);
  EXPECT_EQ(race.launcher().fired, GetParam().fires ? 1 : 0) << GetParam().left;
  // The warning is shown in both cases; the distance decides about the missile, not about the
  // warning.
  EXPECT_EQ(race.launcher().warnings, 1);
}

// Twenty units left is still inside the no-fire stretch, and 21 is the nearest whole distance
// outside it.
INSTANTIATE_TEST_SUITE_P(Left, LastUnits,
                         ::testing::Values(LastUnitsCase{20.0f, false}, LastUnitsCase{21.0f, true}));

TEST(heliMissileShoot, HoldsFireWhileThePlayerIsDownOrTheLevelIsOver) {
  for (int i = 0; i < 2; ++i) {
    HeliRace race;
    // The warning starts before the flag goes up. The launcher must therefore look at the player's
    // state again when the warning ends, not just when it begins.
    race.launcher().Shoot();
    (i == 0 ? shared::heavyBikeTurns::isdead : shared::heavyBikeTurnControls::levelClear) = true;
    race.seconds(1.6f);
    EXPECT_EQ(race.launcher().fired, 0) << i;
  }
}

TEST(heliMissileShoot, FiresOneSecondAndAWarningAfterEachSignal) {
  HeliRace race;
  shared::heliControls::heliMove = true;
  race.frames(1);
  race.controls().setEnabled(false); // no further signals
  // The missile is due 1 + 1.5 = 2.5 seconds after the signal: none is out at 2.4, and one is at
  // 2.6.
  race.seconds(2.4f);
  EXPECT_EQ(race.missiles(), 0);
  race.seconds(0.2f);
  EXPECT_EQ(race.missiles(), 1);
}

// The homing time in seconds and the flight speed expected of a missile on the given level.
struct HomingCase {
  int level;
  float seconds;
  float speed;
};
class Homing : public ::testing::TestWithParam<HomingCase> {};

TEST_P(Homing, FollowsTheBikeForTheLevelsTimeAtItsSpeed) {
  const HomingCase& c = GetParam();
  HeliRace race(c.level);
  race.bike().get<RigidBody>()->setKinematic(true);
  // Sixty units is farther than a missile gets here: the fastest covers 15 x 1.5 = 22.5, so no hit
  // cuts the flight short.
  const Vec3 from = race.bike().transform().position() + Vec3(0.0f, 6.0f, 60.0f);
  // The missile is created without a launcher, which allows level 9, where no helicopter flies, to
  // be tested as well.
  SceneObject* m = race.engine.instantiate("heliMissile", from, identityRotation());
  ASSERT_NE(m, nullptr);
  race.frames(1);
  heliMissileScript& missile = *m->get<heliMissileScript>();
  const Vec3 start = m->transform().position();
  race.seconds(1.5f);
  EXPECT_FALSE(missile.follow);
  // Homing ends at the frame the delayed call comes due: within a couple of frames.
  EXPECT_NEAR(missile.homedFor, c.seconds, 2.5f / 60.0f) << c.level;
  EXPECT_FLOAT_EQ(missile.speed, c.speed);
  // Homing ends before the 1.5 seconds are over, so the full distance shows that the missile flies
  // on at the same speed afterwards. For level 28 that is 22.5 units, give or take 1.5.
  EXPECT_NEAR(glm::length(m->transform().position() - start), 1.5f * c.speed, 0.1f * c.speed);
}

INSTANTIATE_TEST_SUITE_P(Levels, Homing,
                         ::testing::Values(HomingCase{28, 0.55f, 15.0f}, HomingCase{15, 0.75f, 11.0f},
                                           HomingCase{9, 1.0f, 12.0f}));

TEST(heliMissileScript, AMissileReachesABikeThatRidesStraightOn) {
  for (int level : {15, 28}) {
    HeliRace race(level);
    bool hit = false;
    // Twelve seconds leave room for a whole attack: the signal comes at 4 and the missile at about
    // 6.5, which leaves over 5 for the flight.
    for (int i = 0; i < 60 * 12 && !hit; ++i) {
      race.frames(1);
      // The hit is remembered across frames, so it still counts if the missile is gone by the next
      // look.
      for (heliMissileScript* m : race.engine.findComponents<heliMissileScript>()) hit = hit || m->bombHit;
    }
    EXPECT_TRUE(hit) << level;
    EXPECT_TRUE(race.bike().get<heavyBikeTurns>()->heavyBikeScript->crash) << level;
  }
}

TEST(heliMissileScript, StopsAndBurstsOnTheBike) {
  HeliRace race;
  SceneObject* m = race.engine.instantiate("heliMissile", race.bike().transform().position() + Vec3(0, 1, 5),
                                           identityRotation());
  race.frames(1);
  Contact c;
  c.otherObject = c.otherBody = &race.bike();
  // The contact is delivered by hand, so the burst can be checked at a known moment, 5 units from
  // the bike.
  ContactDispatch::deliver(*m->get<heliMissileScript>(), ContactDispatch::Phase::CollisionEnter, c);
  heliMissileScript& missile = *m->get<heliMissileScript>();
  EXPECT_TRUE(missile.bombHit);
  EXPECT_FALSE(missile.once);
  EXPECT_FALSE(m->transform().child(0)->object().activeSelf());
  ASSERT_NE(missile.explotion, nullptr);
  EXPECT_TRUE(missile.explotion->activeInHierarchy());
  // The explosion has no parent, so hiding or removing the missile cannot take it away too.
  EXPECT_EQ(missile.explotion->transform().parent(), nullptr);
  const Vec3 at = m->transform().position();
  // Ten more frames show that the missile has stopped for good and does not resume its flight
  // after the burst.
  race.frames(10);
  EXPECT_EQ(m->transform().position(), at);
}

} // namespace
