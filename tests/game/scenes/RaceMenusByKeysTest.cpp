// The race's own menus by keys alone: the pause panel while paused, the level complete panel at the
// end; the race HUD itself takes no focus, so the arrows keep steering.

#include "tests/game/DesertRace.h"

namespace dr::test {
namespace {

void key(DesertRace& race, Key k) {
  race.input.beginFrame();
  race.input.setKey(k, true);
  race.engine.runFrame();
  race.input.beginFrame();
  race.input.setKey(k, false);
  race.engine.runFrame();
}

std::string focused(DesertRace& race) {
  const SceneObject* f = race.ui->focus().focused();
  return f ? f->name() : "";
}

TEST(RaceMenusByKeys, TheHudTakesNoFocusAndThePausePanelDoes) {
  DesertRace race;
  race.begin();
  race.frames(2);
  key(race, Key::Down);
  EXPECT_EQ(focused(race), "") << "racing: the arrows steer, nothing is focused";
  race.back(); // pause
  race.frames(1);
  ASSERT_TRUE(race.visible("pausePanel"));
  key(race, Key::Down);
  EXPECT_EQ(focused(race), "resumeBtn");
  key(race, Key::Down);
  EXPECT_EQ(focused(race), "restartBtn");
  key(race, Key::Up);
  key(race, Key::Enter);
  EXPECT_FALSE(race.visible("pausePanel"));
  EXPECT_EQ(game::shared::endlessmodeGraphics::gameMode, game::GameMode::Idle);
}

TEST(RaceMenusByKeys, NextLevelFromTheLevelCompletePanel) {
  DesertRace race({.level = 2});
  race.race().levelCompleteFtn();
  race.seconds(4.0f);
  ASSERT_TRUE(race.visible("levelCompletePanel"));
  key(race, Key::Tab);
  EXPECT_EQ(focused(race), "nextBtn");
  key(race, Key::Enter);
  race.frames(1);
  EXPECT_EQ(race.engine.sceneName(), "bikeSelectLevel 2");
  EXPECT_EQ(race.store.getInt(game::keys::levels), 3);
}

} // namespace
} // namespace dr::test
