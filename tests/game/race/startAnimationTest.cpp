// The race start: the three start cameras over the races of a run, 5.95 s to steering and the race
// UI, the level notice, and the level's own HUD items.

#include "tests/game/DesertRace.h"

#include "game/content/StartCameraClips.h"
#include "game/race/CutSceneManager.h"
#include "game/race/startAnimation.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

SceneObject& startCamera(DesertRace& race) { return *race.engine.findIncludingInactive("AnimationCamera"); }

TEST(startAnimation, ConsecutiveRacesTakeTheThreeStartCamerasInTurn) {
  DesertRace race;
  for (int expected : {1, 2, 3, 1}) {
    EXPECT_EQ(shared::startAnimation::counter, expected);
    EXPECT_EQ(startCamera(race).transform().localPosition(), startcams::pose(expected).position);
    race.race().restartFtn();
    race.frames(1);
    // The restarted level plays its intro again; the start camera waits for the landing.
    CutSceneManager::find(race.engine)->skipIntro();
    race.frames(1);
  }
}

TEST(startAnimation, SteeringAndTheRaceUiComeAfterTheStartCamera) {
  DesertRace race({.level = 5});
  EXPECT_FALSE(race.visible("gamePlayPanel"));
  shared::handleArrow::start = true;
  startCamera(race).get<startAnimation>()->startanimating();
  EXPECT_FALSE(race.visible("healthBarHud"));
  race.seconds(5.9f);
  EXPECT_FALSE(shared::tiltControl::startTiltAfterCam);
  race.seconds(0.1f);
  EXPECT_TRUE(shared::tiltControl::startTiltAfterCam);
  EXPECT_TRUE(race.visible("gamePlayPanel"));
  EXPECT_TRUE(race.visible("healthBarHud"));
  EXPECT_FALSE(startCamera(race).activeSelf());
  const Transform& main = race.engine.find("Main Camera")->transform();
  EXPECT_NEAR(main.eulerAngles().x, 20.3678f, 1e-3f);
  // The level's notice comes a second later and stays 3.5 s.
  EXPECT_FALSE(race.visible("levelNotify5"));
  race.seconds(1.1f);
  EXPECT_TRUE(race.visible("levelNotify5"));
  race.seconds(3.5f);
  EXPECT_FALSE(race.visible("levelNotify5"));
}

struct LevelUiCase {
  int level;
  bool wheelie;
  bool timer;
  bool targets;
};

class LevelUi : public ::testing::TestWithParam<LevelUiCase> {};

TEST_P(LevelUi, ShowsTheLevelsOwnHudItems) {
  const LevelUiCase c = GetParam();
  DesertRace race({.level = c.level});
  race.begin();
  startCamera(race).get<startAnimation>()->turnThisOff();
  EXPECT_EQ(race.text("levelTxt"), std::to_string(c.level));
  EXPECT_EQ(race.visible("wheelingBtn"), c.wheelie) << c.level;
  EXPECT_EQ(race.visible("timeCounterImg"), c.timer) << c.level;
  EXPECT_EQ(race.visible("carHitCounterImg"), c.targets) << c.level;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelUi,
                         ::testing::Values(LevelUiCase{1, false, true, false},
                                           LevelUiCase{3, false, false, false},
                                           LevelUiCase{8, true, true, false},
                                           LevelUiCase{17, false, true, false},
                                           LevelUiCase{24, true, false, true}));

} // namespace
