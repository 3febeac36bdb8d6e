// The gun's shot test at its edges: the target window, the rival window, the warning, the mission
// targets through their ports and the car counter.
#include "tests/game/combat/WeaponTestBench.h"

#include "game/core/ProfileKeys.h"

namespace dr::test {
namespace {

// Mission targets are hit from just beyond 1 to the range, included; beyond it the warning shows.
struct TargetDistance {
  float ahead;
  // Kept apart from the warning because a target that is too close gives neither a hit nor a
  // warning.
  bool hit;
  bool warned;
};

class JeepDistanceTest : public ::testing::TestWithParam<TargetDistance> {};

TEST_P(JeepDistanceTest, IsHitInsideTheWindowAndWarnedBeyondIt) {
  const TargetDistance& c = GetParam();
  WeaponBench b(6);
  SceneObject& jeep = b.engine.createObject("jeep");
  jeep.setTag("jeep");
  jeep.transform().setPosition(b.at() + Vec3(0.0f, 0.0f, c.ahead));
  JeepDouble& target = jeep.add<JeepDouble>();
  game::shared::jeepControl::gunName = "shotgun";
  // The range of 50 given here is what the far rows of the table are built around; change both
  // together.
  b.weapons->shotTest("shotgun", 50.0f);
  EXPECT_EQ(target.fires, c.hit ? 1 : 0);
  EXPECT_EQ(target.lastGun, c.hit ? "shotgun" : "");
  EXPECT_EQ(b.weapons->outOfRange, c.warned);
  // At 0.9 s the warning must still stand, and at 1.1 s it must be gone. In the rows without a
  // warning the flag simply stays false throughout.
  b.seconds(0.9f);
  EXPECT_EQ(b.weapons->outOfRange, c.warned);
  b.seconds(0.2f);
  EXPECT_FALSE(b.weapons->outOfRange) << "the warning lasts 1 s";
}

// The near edge is left out and the far edge counts: 1.0 misses while 1.01 hits, and 50.0 hits
// while 50.5 only warns.
INSTANTIATE_TEST_SUITE_P(, JeepDistanceTest,
                         ::testing::Values(TargetDistance{1.0f, false, false},
                                           TargetDistance{1.01f, true, false},
                                           TargetDistance{50.0f, true, false},
                                           TargetDistance{50.5f, false, true}));

// At 20 ahead the jeep is well inside the range of 40, so only its sideways place can make the
// shot miss. The warning is about distance and must therefore stay off.
TEST(WeaponShot, AJeepInAnotherLaneBandIsMissedWithoutAWarning) {
  WeaponBench b(9);
  SceneObject& jeep = b.engine.createObject("jeep");
  jeep.setTag("jeep");
  jeep.transform().setPosition(b.at() + Vec3(2.0f, 0.0f, 20.0f)); // x 4.2: band A, the bike in C
  JeepDouble& target = jeep.add<JeepDouble>();
  b.weapons->shotTest("pistol", 40.0f);
  EXPECT_EQ(target.fires, 0);
  EXPECT_FALSE(b.weapons->outOfRange);
}

// A rival counts from 5 ahead to the range + 10, on the player's side of its lane boundary.
struct RivalCase {
  const char* name;
  // Chooses whether the rival is given to the weapon as its left or its right one; the two are
  // checked against different lane boundaries.
  bool leftRival;
  float dx, ahead;
  bool hit;
};

class RivalWindowTest : public ::testing::TestWithParam<RivalCase> {};

TEST_P(RivalWindowTest, HitsOnlyInsideTheWindowAndOnThePlayersSide) {
  const RivalCase& c = GetParam();
  WeaponBench b(3);
  RivalDouble& r = b.rival("opponentFatguyBike", b.at() + Vec3(c.dx, 0.0f, c.ahead));
  (c.leftRival ? b.weapons->leftBike : b.weapons->rightBike) = &r.object();
  // The range of 40 plus 10 gives the far edge of 50 that the reach and beyond rows test.
  b.weapons->shotTest("pistol", 40.0f);
  EXPECT_EQ(r.blows.size(), c.hit ? 1u : 0u);
}

// With the bike at 2.2, leftAcross puts the rival at 1.7, past the boundary at 2.2. On the right,
// 3.2 is still within 3.4 and 3.7 is not. The rows with no sideways offset leave the left rival
// exactly on its boundary, which counts as the player's side.
INSTANTIATE_TEST_SUITE_P(, RivalWindowTest,
                         ::testing::Values(RivalCase{"exactly5", true, 0.0f, 5.0f, true},
                                           RivalCase{"short", true, 0.0f, 4.9f, false},
                                           RivalCase{"reach", true, 0.0f, 50.0f, true},
                                           RivalCase{"beyond", true, 0.0f, 50.1f, false},
                                           // Left rival across lane3 (2.2) from the bike at 2.2.
                                           RivalCase{"leftAcross", true, -0.5f, 20.0f, false},
                                           // Right rival: both at or below lane1 (3.4).
                                           RivalCase{"rightSameSide", false, 1.0f, 20.0f, true},
                                           RivalCase{"rightAcross", false, 1.5f, 20.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeaponShot, TheNearestGangsterAheadDiesAndTheCameraIsAsked) {
  WeaponBench b(18);
  // The tag sits on the child while the component that takes the death sits on the root, so the
  // shot has to get from one to the other.
  const auto gangster = [&b](float ahead) -> GangsterDouble& {
    SceneObject& root = b.engine.createObject("gangsterRoot");
    root.transform().setPosition(b.at() + Vec3(0.0f, 0.0f, ahead));
    SceneObject& g = b.engine.createObject("Gangster", &root);
    g.setTag("Gangster");
    return root.add<GangsterDouble>();
  };
  // Made in the order behind, far, near, so taking the first one found would fail. Both 12 and 30
  // are within the range of 40, which leaves distance to decide.
  GangsterDouble& behind = gangster(-3.0f);
  GangsterDouble& far = gangster(30.0f);
  GangsterDouble& near = gangster(12.0f);
  auto& camera = b.engine.createObject("camera").add<CameraDouble>();
  b.weapons->mainCamera = &camera;
  b.weapons->shotTest("pistol", 40.0f);
  EXPECT_EQ(camera.crashShots, 1);
  EXPECT_EQ(near.deaths, 1);
  EXPECT_EQ(far.deaths, 0);
  EXPECT_EQ(behind.deaths, 0);
}

TEST(WeaponShot, APistolHitDestroysATargetCarOnceAndTheCountStopsAtZero) {
  WeaponBench b(11);
  EXPECT_EQ(game::shared::weaponAI::noOfCarsHit, 5);
  // Set to 1 so that the first car brings the count to 0 and the second would take it below.
  game::shared::weaponAI::noOfCarsHit = 1;
  SceneObject& first = b.car(b.at() + Vec3(0.0f, 0.0f, 15.0f));
  SceneObject& second = b.car(b.at() + Vec3(0.0f, 0.0f, 25.0f));
  b.weapons->shotTest("pistol", 40.0f);
  auto& hit = *first.get<TrafficCarDouble>();
  // A single pistol shot is enough to bring the car's counter to 3 and wreck it.
  EXPECT_EQ(hit.hitCounter, 3);
  EXPECT_TRUE(hit.missileHit);
  EXPECT_TRUE(first.child("wreck")->activeSelf());
  EXPECT_FALSE(first.child("targetCarBody")->activeSelf());
  EXPECT_EQ(game::shared::weaponAI::noOfCarsHit, 0);
  // The wreck is no target: the next shot takes the car behind it, and the count stays at 0.
  b.weapons->shotTest("shotgun", 50.0f);
  EXPECT_TRUE(second.get<TrafficCarDouble>()->missileHit);
  EXPECT_EQ(game::shared::weaponAI::noOfCarsHit, 0);
  // This tally goes on rising after the shared count has stopped at 0.
  EXPECT_EQ(b.weapons->carsDestroyed, 2);
}

TEST(WeaponShot, WithNoCarAheadAShotWarnsAndChangesNothing) {
  WeaponBench b(20);
  // The car is 10 behind, within the range by distance alone but not a target. The shared count
  // must keep its starting value of 7.
  SceneObject& passed = b.car(b.at() + Vec3(0.0f, 0.0f, -10.0f));
  b.weapons->shotTest("pistol", 40.0f);
  EXPECT_TRUE(b.weapons->outOfRange);
  EXPECT_EQ(game::shared::weaponAI::noOfCarsHit, 7);
  EXPECT_FALSE(passed.get<TrafficCarDouble>()->missileHit);
}

TEST(WeaponShot, ACarWithoutItsTrafficComponentIsStillDestroyedByOneHit) {
  WeaponBench b(23);
  // The last argument leaves the traffic component off, so the wreck has to be shown without it.
  SceneObject& car = b.car(b.at() + Vec3(0.0f, 0.0f, 20.0f), false);
  b.weapons->shotTest("pistol", 40.0f);
  EXPECT_TRUE(car.child("wreck")->activeSelf());
  EXPECT_EQ(game::shared::weaponAI::noOfCarsHit, 8);
  // Called directly on the car already wrecked; a second count would bring the 8 down to 7.
  b.weapons->explodeCar(&car, "pistol");
  EXPECT_EQ(game::shared::weaponAI::noOfCarsHit, 8) << "a wreck is destroyed once";
}

// Choice 2 is the missile, stored through the callback given to the bench. No time passes after
// the call, so the rocket is switched on but has not flown: the car 20 ahead is untouched and the
// count still reads 10.
TEST(WeaponShot, AMissileOnACarHuntLevelLeavesTheCarsToTheRocket) {
  WeaponBench b(24, [](SettingsStore& s) { s.setInt(game::keys::pistolSelect, 2); });
  SceneObject& car = b.car(b.at() + Vec3(0.0f, 0.0f, 20.0f));
  b.weapons->missileDamage();
  EXPECT_TRUE(b.weapons->rocket->activeSelf());
  EXPECT_FALSE(car.get<TrafficCarDouble>()->missileHit);
  EXPECT_EQ(game::shared::weaponAI::noOfCarsHit, 10);
}

} // namespace
} // namespace dr::test
