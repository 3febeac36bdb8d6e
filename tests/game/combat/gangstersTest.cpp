// Gangsters of levels 18 and 26: the swing, the crash they cause, their death by the player's
// weapons, and leaving them behind.

#include "tests/game/DesertRace.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "game/combat/ScorePopup.h"
#include "game/combat/gangsters.h"
#include "game/player/RiderController.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// Runs a real race on a gangster level, with the bike held kinematic so that its distance to a
// gangster is whatever the test sets. The usual order is to fetch a living gangster, place the
// bike with bikeBefore, then run a frame so that the gangster reacts to the new distance. Results
// are read from the gangster's fields, its clips and the shared score. Kills and contacts are
// delivered by direct calls, with no need for an actual collision.
struct GangRace : DesertRace {
  explicit GangRace(int level = 18) : DesertRace({.level = level}) {
    begin();
    frames(1);
    bike().get<RigidBody>()->setKinematic(true);
  }
  // The first gangster of the level's set that came to life.
  gangsters& gangster() {
    // A gangster that was killed has a null itself, and those of other sets never started, so both
    // conditions are needed before its body can be used.
    for (gangsters* g : engine.findComponents<gangsters>())
      if (g->started() && g->itself) return *g;
    ADD_FAILURE() << "no gangster on the road";
    return *engine.findComponents<gangsters>().front();
  }
  float zOf(gangsters& g) { return g.itself->transform().position().z; }
  // The bike, off the gangster's line, `ahead` before it.
  void bikeBefore(gangsters& g, float ahead) {
    SceneObject& b = bike();
    // The bike takes the other side of the road: a gangster at x = 2.0 puts it at 4.3, one at 3.5
    // puts it at 1.3. That leaves at least 1.5 units sideways, so passing does not turn into a
    // crash.
    const float x = g.itself->transform().position().x < 2.8f ? 4.3f : 1.3f;
    b.transform().setPosition({x, b.transform().position().y, zOf(g) - ahead});
  }
};

TEST(gangsters, StandOnlyOnTheirLevels) {
  // Level 3 is the counterexample: gangsters may exist in its scene, but none may have started.
  for (int level : {3, 18, 26}) {
    GangRace race(level);
    int alive = 0;
    for (gangsters* g : race.engine.findComponents<gangsters>())
      if (g->started()) ++alive;
    EXPECT_EQ(alive > 0, level == 18 || level == 26) << level;
  }
}

TEST(gangsters, IdleUntilTheRiderIsWithinTenThenSwingOnce) {
  GangRace race;
  gangsters& g = race.gangster();
  // The limit of ten is tried from both sides: 10.5 leaves the gangster idle, 9.5 sets off the
  // swing on the next frame.
  race.bikeBefore(g, 10.5f);
  race.frames(2);
  EXPECT_EQ(g.swings, 0);
  EXPECT_TRUE(g.isWalking);
  EXPECT_TRUE(g.itself->get<ClipPlayer>()->isPlaying("idle"));
  race.bikeBefore(g, 9.5f);
  race.frames(1);
  EXPECT_EQ(g.swings, 1);
  EXPECT_FALSE(g.isWalking);
  EXPECT_TRUE(g.itself->get<ClipPlayer>()->isPlaying("axeAttack"));
  EXPECT_FLOAT_EQ(g.itself->get<ClipPlayer>()->state("axeAttack")->speed, 1.25f);
  race.seconds(0.7f);
  EXPECT_TRUE(g.isWalking);
  // Coming closer, to 3 units, must not start a second swing although the first has ended.
  race.bikeBefore(g, 3.0f);
  race.seconds(1.0f);
  EXPECT_EQ(g.swings, 1);
}

TEST(gangsters, TheAxeIsRaisedWhileIdleAndComesDownTowardTheBike) {
  GangRace race;
  gangsters& g = race.gangster();
  race.bikeBefore(g, 30.0f);
  race.frames(2);
  SceneObject* axe = g.itself->child("arm/axe");
  ASSERT_NE(axe, nullptr);
  const Vec3 body = g.itself->transform().position();
  const Vec3 raised = axe->transform().position();
  EXPECT_GT(raised.y - body.y, 1.8f);
  race.bikeBefore(g, 9.0f);
  race.frames(1);
  // Half a second is within the swing: the test above finds the gangster back in its walking state
  // after 0.7.
  race.seconds(0.5f);
  const Vec3 down = axe->transform().position();
  EXPECT_LT(down.y, raised.y - 0.8f);
  EXPECT_LT(down.z, body.z - 0.3f); // toward the bike
}

TEST(gangsters, OneAlreadyBehindTheRiderStillSwings) {
  GangRace race;
  gangsters& g = race.gangster();
  // A negative distance puts the bike 5 units past the gangster, which is still short of the ten
  // at which it is switched off.
  race.bikeBefore(g, -5.0f);
  race.frames(1);
  EXPECT_EQ(g.swings, 1);
}

TEST(gangsters, WhileThePlayerLiesCrashedTimeRunsAtFullSpeedAndTheSwingReArms) {
  GangRace race;
  gangsters& g = race.gangster();
  race.bikeBefore(g, 5.0f);
  // This frame uses up the swing, so that playOnce is false and its return to true can be seen
  // below.
  race.frames(1);
  ASSERT_FALSE(g.playOnce);
  race.bike().get<heavyBikeTurns>()->heavyBikeScript->crash = true;
  race.engine.time().setScale(0.2f);
  // The fixed step is scaled along with time, 0.02 x 0.2 = 0.004. Both must be restored, or
  // physics would keep stepping at the slow-motion rate.
  race.engine.time().setFixedStep(0.004f);
  race.frames(1);
  EXPECT_FLOAT_EQ(race.engine.time().scale(), 1.0f);
  EXPECT_FLOAT_EQ(race.engine.time().fixedStep(), 0.02f);
  EXPECT_TRUE(g.playOnce);
}

TEST(gangsters, TheBikeCrashesOnTheBodyAndOnTheAxe) {
  for (const char* part : {"Gangster", "axe"}) {
    GangRace race;
    gangsters& g = race.gangster();
    SceneObject* touched = std::string(part) == "Gangster" ? g.itself : g.itself->child("arm/axe");
    ASSERT_NE(touched, nullptr) << part;
    Contact c;
    c.otherObject = c.otherBody = touched;
    // The contact is filled in by hand and handed to the bike, so the outcome depends on which
    // object was touched and not on how the bodies move.
    c.otherCollider = touched->get<Collider>();
    ContactDispatch::deliver(*race.bike().get<heavyBikeTurns>(), ContactDispatch::Phase::TriggerEnter, c);
    EXPECT_TRUE(race.bike().get<heavyBikeTurns>()->heavyBikeScript->crash) << part;
  }
}

TEST(gangsters, AKillThrowsARagdollForwardAndPaysFiftyOnce) {
  GangRace race;
  gangsters& g = race.gangster();
  // The position is copied before the kill because the death clears itself, and the ragdoll and
  // popup are measured from here.
  const Vec3 at = g.itself->transform().position();
  const int score = shared::heavyBikeTurnControls::score;
  g.gangsterDeath();
  // A second death call must change nothing: the score rises by 50, not 100, and one popup
  // appears.
  g.gangsterDeath();
  EXPECT_TRUE(g.gangsterDead());
  EXPECT_EQ(shared::heavyBikeTurnControls::score, score + 50);
  EXPECT_EQ(g.itself, nullptr);
  ASSERT_NE(g.ragdoll, nullptr);
  EXPECT_NEAR(g.ragdoll->transform().position().z, at.z + 2.0f, 1e-3f);
  ASSERT_NE(g.ragdoll_rigid, nullptr);
  EXPECT_NEAR(g.ragdoll_rigid->get<RigidBody>()->velocity().z, 10.0f, 1e-3f);
  int popups = 0;
  for (SceneObject* o : race.engine.objects())
    if (const auto* p = o->get<ScorePopup>()) {
      ++popups;
      EXPECT_EQ(p->text, "+50");
      EXPECT_EQ(p->color, Vec4(1.0f, 1.0f, 0.0f, 1.0f));
      // The popup stands 6 units ahead of the place of death, 4 beyond the ragdoll, which starts
      // at 2.
      EXPECT_NEAR(o->transform().position().z, at.z + 6.0f, 0.1f);
    }
  EXPECT_EQ(popups, 1);
  race.frames(2); // a dead gangster does nothing more
}

TEST(gangsters, AShooterFindsTheGangsterFromItsTaggedBodyAndTheJeepFromItsTag) {
  {
    // The inner scope ends this race before the level 9 race below is built.
    GangRace race;
    gangsters& g = race.gangster();
    ASSERT_TRUE(g.itself->hasTag("Gangster"));
    // Shots hit the tagged body, while the component that takes the hit sits on it or above it, so
    // the lookup climbs the parents.
    EXPECT_EQ(g.itself->getInParent<GangsterTarget>(), static_cast<GangsterTarget*>(&g));
  }
  GangRace race(9);
  SceneObject* jeep = race.engine.findWithTag("jeep");
  ASSERT_NE(jeep, nullptr);
  EXPECT_NE(jeep->getInParent<JeepTarget>(), nullptr);
}

TEST(gangsters, AreSwitchedOffOnceTheBikeIsTenPast) {
  GangRace race;
  gangsters& g = race.gangster();
  race.bikeBefore(g, -9.9f);
  race.frames(1);
  EXPECT_TRUE(g.object().activeSelf());
  // The limit is inclusive: 9.9 past keeps the gangster on, exactly 10.0 switches it off.
  race.bikeBefore(g, -10.0f);
  race.frames(1);
  EXPECT_FALSE(g.object().activeSelf());
}

} // namespace
