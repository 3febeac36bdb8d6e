// The armed jeep: where it rides, what shots do to it, its wreck and the finish it brings, and
// its launcher's rockets.

#include "tests/game/DesertRace.h"

#include "engine/physics/Collider.h"
#include "game/combat/RocketDestroy.h"
#include "game/combat/Rocketshoot.h"
#include "game/combat/jeepControl.h"
#include "game/content/LevelTable.h"
#include "game/core/ProfileRules.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// Runs a level with the armed jeep and tests its three parts: the jeep's ride and health, the
// launcher that schedules its own next shot, and the rockets. Shots reach the jeep through shared
// state, as the gun's name is set first and onFire then reads it. Shared flags tie the parts
// together: the player being down holds the launcher and lets the jeep pull away, and a rocket's
// hit stops the other rockets until the jeep clears it. Timed tests check just before and just
// after the moment something is due.
struct JeepRace : DesertRace {
  explicit JeepRace(int level = 9) : DesertRace({.level = level}) {
    begin();
    frames(1);
  }
  SceneObject& jeepObject() { return *engine.findIncludingInactive("jeep"); }
  jeepControl& jeep() { return *jeepObject().get<jeepControl>(); }
  Rocketshoot& launcher() { return *jeepObject().getInChildren<Rocketshoot>(true); }
  void shoot(const char* gun) {
    // onFire takes no argument and reads the weapon from this shared name, so the name has to be
    // set before the call.
    shared::jeepControl::gunName = gun;
    jeep().onFire();
  }
  int rocketsInFlight() {
    int n = 0;
    // The helicopter's missiles share the tag, so the component tells the jeep's own rockets
    // apart.
    for (SceneObject* o : engine.findAllWithTag("rocket"))
      if (o->get<RocketDestroy>()) ++n;
    return n;
  }
};

// The state expected after one more shot; whole says whether the jeep object is still active.
struct HealthStep {
  const char* gun;
  int health;
  const char* image;
  bool whole;
};

TEST(jeepControl, ShotgunShotsTakeItFromTenToSevenFourOneAndThenDestroyIt) {
  JeepRace race;
  EXPECT_EQ(race.jeep().health, 10);
  EXPECT_EQ(race.jeep().healthImage, "new13");
  // Each shot takes 3 from what the last one left: 10, 7, 4, 1, -2. Health is not clamped at zero,
  // and the bar keeps the image it had at 1.
  const HealthStep steps[] = {{"shotgun", 7, "new9", true},
                              {"shotgun", 4, "new1", true},
                              {"shotgun", 1, "new0", true},
                              {"shotgun", -2, "new0", false}};
  for (const HealthStep& s : steps) {
    race.shoot(s.gun);
    EXPECT_EQ(race.jeep().health, s.health);
    EXPECT_EQ(race.jeep().healthImage, s.image) << s.health;
    EXPECT_EQ(race.jeepObject().activeSelf(), s.whole) << s.health;
    // The bar shows exactly the image named.
    SceneObject* bar = race.jeepObject().child("healthBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->child(s.image)->activeSelf());
  }
  // The wreck is active in the hierarchy while the jeep is inactive, so it cannot be a child of
  // the jeep.
  EXPECT_TRUE(race.engine.findIncludingInactive("explodedJeep")->activeInHierarchy());
}

struct GunCase {
  const char* gun;
  int damage;
};
class JeepDamage : public ::testing::TestWithParam<GunCase> {};

TEST_P(JeepDamage, EachWeaponTakesItsShareAndAnyShotFlashesTheJeep) {
  JeepRace race;
  race.shoot(GetParam().gun);
  EXPECT_EQ(race.jeep().health, 10 - GetParam().damage);
  // The flash does not depend on damage: the rows that take 0 must show it too, and it has to be
  // gone within 0.3 seconds.
  EXPECT_TRUE(race.engine.findIncludingInactive("hitEffect")->activeSelf());
  race.seconds(0.3f);
  EXPECT_FALSE(race.engine.findIncludingInactive("hitEffect")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Guns, JeepDamage,
                         ::testing::Values(GunCase{"pistol", 2}, GunCase{"shotgun", 3}, GunCase{"missile", 4},
                                           GunCase{"bat", 0}, GunCase{"", 0}));

TEST(jeepControl, ShotsNeededFromFullHealth) {
  // The counts are 10 health divided by the damage and rounded up: 10 / 2 = 5, 10 / 3 gives 4, 10
  // / 4 gives 3.
  for (auto [gun, shots] : {std::pair{"pistol", 5}, std::pair{"shotgun", 4}, std::pair{"missile", 3}}) {
    JeepRace race;
    for (int i = 1; i <= shots; ++i) {
      // Checked before every shot, so a jeep that breaks one shot early fails as well as one that
      // lasts too long.
      EXPECT_TRUE(race.jeepObject().activeSelf()) << gun << " shot " << i;
      race.shoot(gun);
    }
    EXPECT_FALSE(race.jeepObject().activeSelf()) << gun;
  }
}

struct StormCase {
  float left;
  bool stored;
};
class FireStorm : public ::testing::TestWithParam<StormCase> {};

TEST_P(FireStorm, IsStoredOnlyWithAThousandOrMoreLeft) {
  JeepRace race;
  // The distance is set right before the explosion with no frame in between, so the running race
  // cannot overwrite it.
  shared::playerHealthBar::Remainingdistance = GetParam().left;
  race.jeep().explode();
  EXPECT_EQ(isFlagSet(race.store, keys::fireStormDestroyed), GetParam().stored) << GetParam().left;
}

// The limit is inclusive: exactly 1000 left stores the flag, 999 does not.
INSTANTIATE_TEST_SUITE_P(Left, FireStorm,
                         ::testing::Values(StormCase{999.0f, false}, StormCase{1000.0f, true}));

TEST(jeepControl, ItsExplosionBringsTheFinishToThirteenAheadOfIt) {
  JeepRace race;
  // The jeep's place is read first, because the finish is moved relative to where it exploded.
  const float z = race.jeepObject().transform().position().z;
  race.jeep().explode();
  const Vec3 finish = race.engine.find("levelClear")->transform().position();
  EXPECT_FLOAT_EQ(finish.x, 2.85f);
  EXPECT_FLOAT_EQ(finish.y, -0.075f);
  EXPECT_FLOAT_EQ(finish.z, z + 13.0f);
}

TEST(jeepControl, EscortsThirteenAheadInsideTheRoadAndPullsAwayWhileThePlayerIsDown) {
  JeepRace race;
  // The bike rides for 600 frames, about ten seconds, while the jeep keeps its lead of thirteen
  // and stays between the road's edges.
  for (int i = 0; i < 600; ++i) {
    race.frames(1);
    const float ahead = race.jeepObject().transform().position().z - race.bike().transform().position().z;
    EXPECT_NEAR(ahead, 13.0f, 0.01f);
    const float x = race.jeepObject().transform().position().x;
    EXPECT_GE(x, 1.15f);
    EXPECT_LE(x, 4.3f);
    if (HasFailure()) break;
  }
  shared::heavyBikeTurns::isdead = true;
  const float before = race.jeepObject().transform().position().z;
  race.seconds(1.0f);
  // With the player down the jeep no longer keeps to the bike and covers about 20 units a second
  // on its own.
  EXPECT_NEAR(race.jeepObject().transform().position().z - before, 20.0f, 0.5f);
}

TEST(jeepControl, ARocketHitIsClearedOnItsNextFrameWithoutMovingSideways) {
  JeepRace race;
  race.seconds(2.0f);
  // A sideways step that is not zero makes the skipped frame visible. With val at 0 the jeep would
  // hold its x anyway and the check would prove nothing.
  race.jeep().val = 0.1f;
  const float x = race.jeepObject().transform().position().x;
  shared::RocketDestroy::hit = true;
  race.frames(1);
  EXPECT_FALSE(shared::RocketDestroy::hit);
  EXPECT_FLOAT_EQ(race.jeepObject().transform().position().x, x);
  // With the flag cleared, the sideways drift resumes on the very next frame.
  race.frames(1);
  EXPECT_NE(race.jeepObject().transform().position().x, x);
}

TEST(jeepControl, RidesOnlyOnItsLevels) {
  for (int level : {1, 6, 9, 15, 21, 27, 28}) {
    JeepRace race(level);
    // The jeep object exists on all the levels tried; the level decides whether it is active.
    EXPECT_EQ(race.jeepObject().activeSelf(), levels::isJeepLevel(level)) << level;
    // The first rocket comes after ten seconds, so twelve are enough to tell a working launcher
    // from a silent one.
    race.seconds(12.0f);
    EXPECT_EQ(race.launcher().fired > 0, levels::isJeepLevel(level)) << level;
  }
}

TEST(jeepControl, TakesTheLevelsPaint) {
  JeepRace race(21);
  // The paint is stored as fractions from 0 to 1, so the byte values are divided by 255: 224
  // becomes about 0.878.
  EXPECT_NEAR(race.jeep().paint.x, 224.0f / 255.0f, 1e-5f);
  EXPECT_NEAR(race.jeep().paint.y, 77.0f / 255.0f, 1e-5f);
  EXPECT_NEAR(race.jeep().paint.z, 1.0f / 255.0f, 1e-5f);
}

// --- The finish of level 9 ---

TEST(jeepControl, LevelNineEndsInTimeOverWithTheJeepAliveAndCompletesWithItDestroyed) {
  // The same crossing is made twice. With the jeep alive it ends in time over; three missiles, 3 x
  // 4 = 12 against 10 health, turn it into a cleared level.
  for (bool destroyed : {false, true}) {
    JeepRace race(9);
    if (destroyed)
      for (int i = 0; i < 3; ++i) race.shoot("missile");
    race.bike().get<RigidBody>()->setKinematic(true);
    // Read after the shots, because the jeep's explosion moves the finish; an earlier reading
    // would place the bike against the old line.
    const float finish = race.engine.find("levelClear")->transform().position().z;
    race.placeBike(finish + 1.5f);
    race.frames(2);
    EXPECT_EQ(shared::heavyBikeTurnControls::levelClear, destroyed);
    EXPECT_EQ(shared::heavyBikeTurnControls::timeover, !destroyed);
    // The level-complete mode follows the crossing with a delay, so it is read after 3.5 seconds.
    race.seconds(3.5f);
    EXPECT_EQ(shared::endlessmodeGraphics::gameMode == GameMode::LevelComplete, destroyed);
  }
}

// --- The launcher ---

struct RangeCase {
  // The distance left, the range in force before the call and the range expected after it.
  float left;
  float before;
  float after;
};
class LauncherRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(LauncherRange, ShortensAsTheFinishNears) {
  const RangeCase& c = GetParam();
  // rangeFor is given the current range and returns it unchanged where no step applies, so the
  // result depends on both arguments.
  EXPECT_FLOAT_EQ(Rocketshoot::rangeFor(c.left, c.before), c.after) << c.left;
}

// Both steps include their limit: at 1501 left the range stays 5 and at 1500 it becomes 4; at 701
// it stays 4 and at 700 it becomes 2. At 100 nothing shortens it further.
INSTANTIATE_TEST_SUITE_P(Left, LauncherRange,
                         ::testing::Values(RangeCase{1600.0f, 5.0f, 5.0f}, RangeCase{1501.0f, 5.0f, 5.0f},
                                           RangeCase{1500.0f, 5.0f, 4.0f}, RangeCase{701.0f, 4.0f, 4.0f},
                                           RangeCase{700.0f, 4.0f, 2.0f}, RangeCase{100.0f, 2.0f, 2.0f}));

// Game seconds between the next two rockets with `left` units to go all the while (the bike stands
// still that far before the finish).
float periodWith(JeepRace& race, float left) {
  Rocketshoot& l = race.launcher();
  race.placeBike(race.engine.find("levelClear")->transform().position().z - left);
  std::vector<double> at;
  // The loop allows 1800 frames, about 30 seconds. The slowest case needs about 10 + 5 + 5 = 20
  // for three rockets.
  for (int i = 0; i < 60 * 30 && at.size() < 3; ++i) {
    const int before = l.fired;
    race.engine.runFrame();
    if (l.fired > before) at.push_back(race.engine.time().gameTime());
    // Both flags are cleared after every frame, since a downed player or a hit would add waits
    // that have nothing to do with the range.
    shared::heavyBikeTurns::isdead = false;
    shared::RocketDestroy::hit = false;
  }
  // The gap between the second and third rocket is used, as the first still follows the delay set
  // at the start. Fewer than three rockets give -1, which matches none of the expected periods.
  return at.size() == 3 ? static_cast<float>(at[2] - at[1]) : -1.0f;
}

TEST(Rocketshoot, FiresEveryFiveSecondsAt1600LeftFourAt1500AndTwoAt700) {
  for (auto [left, period] : {std::pair{1600.0f, 5.0f}, std::pair{1500.0f, 4.0f}, std::pair{700.0f, 2.0f}}) {
    JeepRace race;
    // The bike stands still out of the rockets' way, so nothing but the range decides.
    race.bike().get<RigidBody>()->setKinematic(true);
    // Without a collider no rocket can hit the bike, so it is not crashed in the middle of the
    // measurement.
    race.bike().get<Collider>()->setEnabled(false);
    EXPECT_NEAR(periodWith(race, left), period, 0.05f) << left;
  }
}

TEST(Rocketshoot, TheFirstRocketComesTenSecondsAfterTheStart) {
  JeepRace race;
  race.seconds(9.9f);
  EXPECT_EQ(race.launcher().fired, 0);
  race.seconds(0.2f);
  EXPECT_EQ(race.launcher().fired, 1);
}

TEST(Rocketshoot, NoRocketLeavesAWreckedJeepButTheNextShotIsStillDue) {
  JeepRace race;
  for (int i = 0; i < 3; ++i) race.shoot("missile");
  ASSERT_LE(race.jeep().jeepHealth(), 0);
  // Shoot is called directly, ahead of its schedule. It launches nothing for a jeep at or below
  // zero health but still books its next call.
  race.launcher().Shoot();
  EXPECT_EQ(race.launcher().fired, 0);
  EXPECT_EQ(race.rocketsInFlight(), 0);
  EXPECT_TRUE(race.launcher().isCallPending("Shoot"));
}

TEST(Rocketshoot, WaitsSevenSecondsWhileThePlayerIsDown) {
  JeepRace race;
  race.seconds(1.0f);
  shared::heavyBikeTurns::isdead = true;
  // The call booked at the start is removed, so the rocket seen below can come from nothing but
  // the wait that this Shoot books.
  race.launcher().cancelCall("Shoot");
  race.launcher().Shoot();
  EXPECT_EQ(race.launcher().fired, 0);
  shared::heavyBikeTurns::isdead = false;
  // The wait of seven seconds is bracketed: nothing at 6.9, one rocket at 7.1.
  race.seconds(6.9f);
  EXPECT_EQ(race.launcher().fired, 0);
  race.seconds(0.2f);
  EXPECT_EQ(race.launcher().fired, 1);
}

TEST(Rocketshoot, ARevivalHoldsFireForTenSecondsThenShootsASecondLater) {
  JeepRace race(6);
  race.seconds(1.0f);
  race.launcher().cancelCall("Shoot");
  race.launcher().revive();
  race.launcher().Shoot();
  // During the hold Shoot books no further call, unlike in the wrecked-jeep case. Firing resumes
  // from the end of the hold instead.
  EXPECT_FALSE(race.launcher().isCallPending("Shoot"));
  // Ten seconds of hold and one more before the shot make 11: nothing is fired at 10.9, and one
  // rocket at 11.1.
  race.seconds(10.9f);
  EXPECT_EQ(race.launcher().fired, 0);
  EXPECT_FALSE(shared::Rocketshoot::jeepRevive);
  race.seconds(0.2f);
  EXPECT_EQ(race.launcher().fired, 1);
}

// --- Its rockets ---

TEST(RocketDestroy, ARocketThatFallsHalfAUnitBehindPaysFiftyToEveryTally) {
  JeepRace race;
  const Vec3 bike = race.bike().transform().position();
  SceneObject* rocket =
      race.engine.instantiate("jeepRocket", bike + Vec3(3.0f, 1.0f, -0.6f), identityRotation());
  ASSERT_NE(rocket, nullptr);
  // All four tallies are noted first, as each must grow by the same 50 on its own.
  const int heavy = shared::heavyBikeTurnControls::score, harley = shared::turnLevelcontrols::score;
  const int cash = shared::heavyBikeTurns::opponentCrashedCash, score = shared::heavyBikeTurns::score;
  // The unique name lets the test look for the rocket after it is freed, when its pointer may no
  // longer be used.
  rocket->setName("passedRocket");
  race.frames(1);
  // Gone from the scene, and freed: the pointer is not touched again.
  EXPECT_EQ(race.engine.findIncludingInactive("passedRocket"), nullptr);
  EXPECT_EQ(shared::heavyBikeTurnControls::score, heavy + 50);
  EXPECT_EQ(shared::turnLevelcontrols::score, harley + 50);
  EXPECT_EQ(shared::heavyBikeTurns::opponentCrashedCash, cash + 50);
  EXPECT_EQ(shared::heavyBikeTurns::score, score + 50);
}

TEST(RocketDestroy, ARocketOnThePlayerStopsEveryOtherInFlight) {
  JeepRace race;
  const Vec3 bike = race.bike().transform().position();
  SceneObject* a = race.engine.instantiate("jeepRocket", bike + Vec3(0.0f, 1.0f, 10.0f), identityRotation());
  SceneObject* b = race.engine.instantiate("jeepRocket", bike + Vec3(2.0f, 1.0f, 12.0f), identityRotation());
  race.frames(1);
  Contact c;
  c.otherObject = c.otherBody = &race.bike();
  ContactDispatch::deliver(*a->get<RocketDestroy>(), ContactDispatch::Phase::CollisionEnter, c);
  // Asked straight after the contact, before another frame runs and the object is freed.
  EXPECT_TRUE(a->destroyed());
  EXPECT_TRUE(shared::RocketDestroy::hit);
  // The jeep clears the flag on its next frame; until then b holds still.
  race.jeepObject().setActive(false);
  const Vec3 held = b->transform().position();
  race.frames(3);
  EXPECT_EQ(b->transform().position(), held);
}

TEST(RocketDestroy, SomeRocketsReachABikeThatRidesStraightOn) {
  JeepRace race;
  int dodged = 0;
  // Up to 2400 frames, about 40 seconds, are allowed because a single rocket may miss; the loop
  // ends with the first hit.
  for (int i = 0; i < 60 * 40 && !shared::RocketDestroy::hit; ++i) {
    const int before = shared::heavyBikeTurns::opponentCrashedCash;
    race.frames(1);
    // Each rocket that passes pays 50 into this tally, so its growth divided by 50 counts the
    // dodged ones: 100 in one frame would be two.
    dodged += (shared::heavyBikeTurns::opponentCrashedCash - before) / 50;
  }
  EXPECT_TRUE(shared::RocketDestroy::hit) << dodged << " dodged";
  EXPECT_TRUE(race.bike().get<heavyBikeTurns>()->heavyBikeScript->crash);
}

TEST(RocketDestroy, FliesTwelveUnitsASecondAndIsGoneAfterTwelveSeconds) {
  JeepRace race;
  // With the jeep switched off no other rocket is launched, so the count at the end concerns this
  // one alone.
  race.jeepObject().setActive(false);
  race.bike().get<RigidBody>()->setKinematic(true);
  // Far ahead and aimed back at the bike.
  SceneObject* rocket = race.engine.instantiate(
      "jeepRocket", race.bike().transform().position() + Vec3(0, 1, 400), identityRotation());
  race.frames(1);
  const Vec3 from = rocket->transform().position();
  race.seconds(1.0f);
  EXPECT_NEAR(glm::length(rocket->transform().position() - from), 12.0f, 0.3f);
  // Together with the second above this makes 12.1, just past the lifetime. At 12 units a second
  // the rocket has covered about 144 of the 400 units, so it ends by age and not by reaching the
  // bike.
  race.seconds(11.1f);
  // The rocket is counted through the scene because its pointer may already be freed.
  EXPECT_TRUE(race.rocketsInFlight() == 0);
}

} // namespace
