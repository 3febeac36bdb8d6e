// The race HUD: health, distance and speed texts, the finish marker, and the timed goals of
// levels 2, 5 and 17.

#include "game/race/playerHealthBar.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/camera/PhycamViews.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/UIObjectHandling.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/race/PlayerTriggerControler.h"
#include "game/race/endlessmodeGraphics.h"
#include "tests/game/GameClassRegistry.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;

namespace {

// The HUD over a bare bike: a rigid body outside any physics world keeps the velocity it is given,
// so the HUD sees exactly the speed a case asks for.
class Hud {
public:
  // Order matters here. The statics are reset first, then level and store are in place before any
  // component exists, and the HUD's references are all wired before the first frame runs.
  explicit Hud(int level) {
    registerGameClasses(registry);
    registry.resetAll();
    shared::endlessmodeGraphics::gameMode.assume(GameMode::Idle);
    store.setInt(keys::levels, level);
    engine.services().store = &store;
    bike = &engine.createObject("bikeParent");
    bike->transform().setPosition({2.2f, 0.0f, -900.0f});
    body = &bike->add<RigidBody>();
    // The bike zeroes the paced levels' clock at its start.
    engine.createObject("ConstAndVarClass").add<ConstAndVarClass>().timeCounter = 0.0f;
    engine.createObject("triggers").add<PlayerTriggerControler>();
    SceneObject& hudObject = engine.createObject("healthBarHud");
    UIObjectHandling& levelUi = engine.createObject("UIObjectHandling").add<UIObjectHandling>();
    levelUi.timeCounterTxt = &engine.createObject("timeCounterTxt").add<UiText>();
    hud = &hudObject.add<playerHealthBar>();
    hud->target = bike;
    hud->distanceText = &engine.createObject("distanceText").add<UiText>();
    hud->speedText = &engine.createObject("speedText").add<UiText>();
    // The range matches the three health points that healthForCounter can return, and the bar
    // starts full.
    hud->healthSlider = &engine.createObject("healthSlider").add<UiSlider>(0.0f, 3.0f, 3.0f);
    hud->progressLine = &engine.createObject("progressLine");
    finish = &engine.createObject("levelClear");
    hud->levelClearTransform = finish;
    engine.runFrame();
  }
  // The body runs before the members are destroyed, so the statics are reset while the engine
  // still exists. The next test then starts without this one's death or level-clear flags.
  ~Hud() { registry.resetAll(); }

  // Dividing by the HUD's own factor lets the cases speak in the km/h that the HUD shows. The
  // speed points along z, the direction of the race.
  void speedKmh(float kmh) { body->setVelocity({0.0f, 0.0f, kmh / playerHealthBar::kSpeedFactor}); }
  float clock() const { return ConstAndVarClass::instance->timeCounter; }

  ClassRegistry registry;
  SettingsStore store{":memory:"};
  // Declared after the store, so it is destroyed before it. The engine keeps a plain pointer to
  // the store, which must not outlive it.
  Engine engine;
  // These pointers own nothing. They refer to objects created in the engine above.
  SceneObject* bike = nullptr;
  RigidBody* body = nullptr;
  SceneObject* finish = nullptr;
  playerHealthBar* hud = nullptr;
};

struct GoalCase {
  int level;
  float kmh;
  // True if 60 frames, one second at the default step, add a second to the goal clock.
  bool advances;
};

class TimedGoal : public ::testing::TestWithParam<GoalCase> {};

// The clock is compared with its earlier reading because the constructor has already run a frame,
// which can count on level 5. A clock that must stand still is compared exactly, without a
// tolerance.
TEST_P(TimedGoal, AdvancesOnlyAtTheLevelsSpeed) {
  Hud hud(GetParam().level);
  hud.speedKmh(GetParam().kmh);
  const float before = hud.clock();
  hud.engine.runFrames(60);
  if (GetParam().advances)
    EXPECT_NEAR(hud.clock() - before, 1.0f, 1e-3f) << GetParam().level << " at " << GetParam().kmh;
  else
    EXPECT_EQ(hud.clock(), before) << GetParam().level << " at " << GetParam().kmh;
}

// Level 2 needs 100 km/h, the limit included. Level 5 asks for no such speed, level 17 counts at
// 120 but not yet at 100, and level 3 has no timed goal even at 130.
INSTANTIATE_TEST_SUITE_P(Levels, TimedGoal,
                         ::testing::Values(GoalCase{2, 99.0f, false}, GoalCase{2, 100.0f, true},
                                           GoalCase{5, 99.0f, true}, GoalCase{5, 100.0f, true},
                                           GoalCase{17, 99.0f, false}, GoalCase{17, 100.0f, false},
                                           GoalCase{17, 120.0f, true}, GoalCase{3, 130.0f, false}));

TEST(playerHealthBar, TheGoalCompletesTheLevelOnceReached) {
  Hud hud(2);
  hud.speedKmh(110.0f);
  // 1190 frames are about 19.8 seconds and the 20 below bring them to about 20.2. The goal of 20
  // seconds lies between, with ten frames to spare on each side for rounding in the sum.
  hud.engine.runFrames(19 * 60 + 50);
  EXPECT_FALSE(ConstAndVarClass::instance->oneTimeLC);
  hud.engine.runFrames(20);
  EXPECT_TRUE(ConstAndVarClass::instance->oneTimeLC);
  EXPECT_EQ(hud.engine.findComponent<UIObjectHandling>()->timeCounterTxt->text(), "20");
}

// The two conditions are tried one at a time: first the wrong state, then a dead rider in the
// right state. The last second shows that the clock picks up again from where it stood.
TEST(playerHealthBar, SurvivalCountsOnlyWhileRacingAndAlive) {
  Hud hud(5);
  const float start = hud.clock();
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Revival);
  hud.engine.runFrames(60);
  EXPECT_EQ(hud.clock(), start);
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Idle);
  shared::heavyBikeTurnControls::isdead = true;
  hud.engine.runFrames(60);
  EXPECT_EQ(hud.clock(), start);
  shared::heavyBikeTurnControls::isdead = false;
  hud.engine.runFrames(60);
  EXPECT_NEAR(hud.clock() - start, 1.0f, 1e-3f);
}

TEST(playerHealthBar, TheGoalClockStandsWhileTheGameIsPaused) {
  Hud hud(2);
  hud.speedKmh(150.0f);
  // 150 km/h is more than level 2 asks for, so the stopped time is all that can hold the clock at
  // 0.
  hud.engine.time().setScale(0.0f);
  hud.engine.runFrames(120);
  EXPECT_EQ(hud.clock(), 0.0f);
}

TEST(playerHealthBar, ShowsDistanceLeftAndSpeedEveryTenthOfASecond) {
  Hud hud(1); // finish at z = -320
  EXPECT_EQ(hud.finish->transform().position(), Vec3(2.85f, -0.075f, -320.0f));
  // The distance left is -320 + 700.4 = 380.4, shown and stored as 380. The bike stays at this
  // spot despite its speed because no physics world moves it.
  hud.bike->transform().setPosition({2.2f, 0.0f, -700.4f});
  hud.speedKmh(88.6f);
  hud.engine.runFrames(60); // the first update comes after 1 s
  EXPECT_EQ(hud.hud->distanceText->text(), "380 m");
  EXPECT_EQ(hud.hud->speedText->text(), "89Km/h");
  EXPECT_EQ(shared::playerHealthBar::Remainingdistance, 380.0f);
  hud.bike->transform().setPosition({2.2f, 0.0f, -310.0f}); // past the finish: negative
  // Six frames make just a tenth of a second, so a seventh makes sure the next refresh has
  // happened.
  hud.engine.runFrames(7);
  EXPECT_EQ(hud.hud->distanceText->text(), "-10 m");
}

// Health is 3 less the counter, held between 0 and 3: -1 still gives 3 and 7 still gives 0.
TEST(playerHealthBar, HealthFollowsTheCrashCounterAndDeathEmptiesIt) {
  EXPECT_EQ(playerHealthBar::healthForCounter(-1), 3);
  EXPECT_EQ(playerHealthBar::healthForCounter(0), 3);
  EXPECT_EQ(playerHealthBar::healthForCounter(1), 2);
  EXPECT_EQ(playerHealthBar::healthForCounter(2), 1);
  EXPECT_EQ(playerHealthBar::healthForCounter(3), 0);
  EXPECT_EQ(playerHealthBar::healthForCounter(7), 0);
  Hud hud(3);
  EXPECT_EQ(hud.hud->healthSlider->value(), 3.0f);
  // The crash counter is left alone here, so the empty bar comes from the death flag.
  shared::heavyBikeTurnControls::isdead = true;
  hud.engine.runFrames(1);
  EXPECT_EQ(hud.hud->healthSlider->value(), 0.0f);
}

TEST(playerHealthBar, TheHudSwitchesOffAtLevelClearAndTheBarHidesAfterGameOver) {
  Hud hud(3);
  shared::endlessmodeGraphics::gameMode.assume(GameMode::GameOver);
  hud.engine.runFrames(1);
  EXPECT_FALSE(hud.hud->healthSlider->object().activeSelf());
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Idle);
  hud.engine.runFrames(1);
  EXPECT_TRUE(hud.hud->healthSlider->object().activeSelf());
  shared::PhycamViews::counter = 11;
  hud.engine.runFrames(1);
  EXPECT_FALSE(hud.hud->progressLine->activeSelf());
  // Comes last because it switches off the HUD's own object, on which the earlier checks rely.
  shared::heavyBikeTurnControls::levelClear = true;
  hud.engine.runFrames(1);
  EXPECT_FALSE(hud.hud->object().activeSelf());
}

} // namespace
