// How the five members of the racer family enter the race, where they keep to, and the lateral
// rules of the close rival: nudges, obstacle avoidance, the ground clamp and the 170 / 130 rule.
#include "tests/game/RivalFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace dr;
using namespace dr::game;
using dr::test::RivalFixture;

namespace {

struct EntryCase {
  std::string name;
  rivals::Member member;
  int seat;
  float delay;  // seconds after the start
  bool follows; // racing (else parked) afterwards
  float dz;     // rival z − player z just after
  float x;      // where it enters
};

class Entry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entry, PlacesTheRivalAfterItsDelay) {
  const EntryCase& c = GetParam();
  RivalFixture race({.level = 3, .member = c.member});
  race.park(1 - c.seat);
  RivalRacerAI& ai = race.racer(c.seat);
  race.bikeObject->transform().setPosition({2.2f, 0.0f, -500.0f}); // room behind for every entry
  race.seconds(c.delay - 0.1f);
  EXPECT_FALSE(ai.FollowPlayer && ai.rules().hasFollowSwitch) << "before the entry";
  race.seconds(0.15f);
  EXPECT_EQ(ai.followsPlayer(), c.follows);
  EXPECT_NEAR(race.root(c.seat).transform().position().z - race.position().z, c.dz, 1.0f);
  // It eases toward its lateral target from there.
  EXPECT_NEAR(race.root(c.seat).transform().position().x, c.x, 0.8f);
}

INSTANTIATE_TEST_SUITE_P(
    Members, Entry,
    ::testing::Values(
        EntryCase{"newLevelHarley", rivals::Member::newLevelHarley, 0, 2.0f, true, 30.0f, 1.0f},
        EntryCase{"level1HarleyIsleft0", rivals::Member::level1Harley, 1, 2.0f, true, 50.0f, 0.0f},
        EntryCase{"level1HarleyIsleft1", rivals::Member::level1Harley, 0, 2.0f, false, -200.0f, 6.5f},
        EntryCase{"followPlayer", rivals::Member::followPlayer, 0, 5.0f, true, -400.0f, -1.5f},
        EntryCase{"newlevelHeavy", rivals::Member::newlevelHeavy, 0, 2.0f, true, -5.0f, 8.5f}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST(RacerMembers, EnemyMovementAlwaysRacesOnItsLaneAndCatchesUpBySix) {
  RivalFixture race({.member = rivals::Member::enemy_movement});
  race.park(1);
  RivalRacerAI& ai = race.racer(0);
  EXPECT_TRUE(ai.followsPlayer());
  ai.setFollowPlayer(false); // it has no parked state
  EXPECT_TRUE(ai.followsPlayer());
  race.engine.time().setScale(0.0f);
  ai.wheel_r->motorTorque = 100.0f;
  race.place(0, -1.0f, -6.0f);
  race.frames(1);
  EXPECT_FLOAT_EQ(ai.wheel_r->motorTorque, 106.0f); // behind at all: +6
  race.place(0, 5.0f, -6.0f);
  race.setSpeeds(11.8f, 8.0f, 0);
  race.frames(1);
  EXPECT_FLOAT_EQ(race.root(0).transform().position().x, -3.8f); // its lane, every call
  EXPECT_NEAR(glm::length(race.rivalBody(0).velocity()), 0.7f * 11.8f, 1e-3f);
}

// --- The close rival's lateral rules ---

struct Close {
  RivalFixture race;
  RivalRacerAI& ai;
  Close() : ai(race.racer(0)) {
    race.park(1);
    race.seconds(2.5f); // past the entry
    race.engine.time().setScale(0.0f);
    race.rearWheel().motorTorque = 185.0f;
  }
};

TEST(CloseRival, ClosesInOnThePlayerByOneNudgeAtATime) {
  Close c;
  c.race.place(0, 1.0f, -1.2f); // beside the player, a little ahead: it matches speed each frame
  c.race.setSpeeds(11.8f, 11.0f, 0);
  const float x = c.race.root(0).transform().position().x;
  c.ai.xPosition = x;
  c.ai.xOnce = true;
  c.race.frames(1);
  EXPECT_FLOAT_EQ(c.ai.xPosition, x + 0.4f); // 1 or more beside: the largest nudge
  EXPECT_FALSE(c.ai.xOnce);
  c.race.frames(30);
  EXPECT_FLOAT_EQ(c.ai.xPosition, x + 0.4f) << "no second nudge before resetXonce";
  c.ai.resetXonce();
  c.race.frames(1);
  EXPECT_GT(c.ai.xPosition, x + 0.4f);
}

TEST(CloseRival, PassesAHurdleAheadOnTheSideThatIsFree) {
  Close c;
  SceneObject& hurdle = c.race.engine.createObject("hurdle");
  hurdle.setTag("newLevelHurdle");
  c.race.place(0, 0.5f, 1.0f); // level with the player, so that no lane choice overrides it
  const Vec3 at = c.race.root(0).transform().position();
  hurdle.transform().setPosition({at.x - 0.2f, 0.0f, at.z + 20.0f}); // 0.2 left of the rival
  c.ai.xPosition = at.x;
  c.race.frames(1);
  EXPECT_TRUE(c.ai.avoidCar);
  EXPECT_FLOAT_EQ(c.ai.xPosition, at.x + 0.3f); // the hurdle's x + 0.5
}

TEST(CloseRival, FallingThroughPutsItBackOnTheRoad) {
  Close c;
  const Vec3 at = c.race.root(0).transform().position();
  c.race.root(0).transform().setPosition({at.x, -0.5f, at.z});
  c.race.frames(1);
  EXPECT_FLOAT_EQ(c.race.root(0).transform().position().y, 0.08f);
}

TEST(CloseRival, MoreThan170AheadIsPutBack130Ahead) {
  Close c;
  c.ai.FollowPlayer = true;
  c.race.place(0, 180.0f, -0.5f);
  c.race.setSpeeds(11.8f, 11.0f, 0);
  c.race.frames(1);
  EXPECT_NEAR(c.race.root(0).transform().position().z - c.race.position().z, 130.0f, 1e-3f);
  EXPECT_FLOAT_EQ(c.ai.wheel_r->motorTorque, 20.0f);
}

TEST(CloseRival, RunningIntoACarThrowsTheRiderOffAndItRespawnsAhead) {
  Close c;
  c.race.engine.time().setScale(1.0f);
  c.ai.FollowPlayer = true;
  SceneObject& car = c.race.engine.createObject("car");
  car.setTag("car");
  Contact contact;
  contact.otherObject = contact.otherBody = &car;
  ContactDispatch::deliver(c.ai, ContactDispatch::Phase::TriggerEnter, contact);
  EXPECT_TRUE(c.ai.itselfCrashed);
  const float z = c.race.root(0).transform().position().z;
  c.race.seconds(0.55f);
  EXPECT_FALSE(c.ai.itselfCrashed);
  EXPECT_EQ(c.ai.bikeCostume, 1); // the next looks
  EXPECT_GT(c.race.root(0).transform().position().z, z);
}

} // namespace
