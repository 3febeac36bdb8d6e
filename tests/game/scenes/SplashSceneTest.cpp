/*
 * Loads the splash scene into a bare engine with its own UiSystem and follows it from the loading
 * text to the continue button and on to the main menu. The fixture resets the shared statics,
 * registers the scenes and runs one frame, so a test starts with the splash standing; time then
 * passes only through seconds() or runFrames.
 */
#include "game/scenes/SplashScene.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"
#include "game/core/RaceState.h"
#include "game/core/splash.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/GameClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>

using namespace dr;
using namespace dr::game;

namespace {

struct Splash : ::testing::Test {
  Engine engine;
  ClassRegistry registry = test::gameClassRegistry();
  std::unique_ptr<UiSystem> ui = std::make_unique<UiSystem>(engine);

  Splash() {
    registry.resetAll();
    registerGameScenes(engine);
    // The tap needs a scene to go to. An empty one is added only when registerGameScenes has not
    // brought a main menu.
    if (!engine.scenes().has(kMainMenuScene))
      engine.scenes().add(kMainMenuScene, [](Engine& e) { e.createObject("menuStandIn"); });
    engine.loadScene(kSplashScene);
    engine.runFrame();
  }
  ~Splash() override {
    // The UiSystem was built on the engine, so it goes first, while the engine is still whole and
    // before the statics are reset.
    ui.reset();
    registry.resetAll();
  }
  void seconds(float s) { engine.runFrames(static_cast<int>(s * 60.0f)); }
};

} // namespace

TEST_F(Splash, TheContinueButtonWaitsForTheLoadAndTheGameWaitsForTheTap) {
  EXPECT_TRUE(shared::splash::splashInter);
  EXPECT_TRUE(ui->isVisible("loadingtxt"));
  EXPECT_FALSE(ui->isVisible("tapToContinueBtn"));

  seconds(9.4f); // the load begins 9 s + 0.5 s after the start
  EXPECT_FALSE(ui->isVisible("tapToContinueBtn"));
  EXPECT_FALSE(ui->click("tapToContinueBtn").ok);

  // Makes 9.9 s in all, past the 9.5 s at which the load begins, where the 9.4 s above stopped
  // just short.
  seconds(0.5f);
  EXPECT_TRUE(ui->isVisible("tapToContinueBtn"));
  EXPECT_FALSE(ui->isVisible("loadingtxt"));

  seconds(60.0f); // never moves on by itself
  EXPECT_EQ(engine.sceneName(), kSplashScene);

  EXPECT_TRUE(ui->click("tapToContinueBtn").ok);
  engine.runFrames(2);
  EXPECT_EQ(engine.sceneName(), kMainMenuScene);
  EXPECT_TRUE(shared::splash::splashInter); // the main menu clears it, 2 s after it starts
}

TEST_F(Splash, AnUnknownSceneLeavesTheSplashStanding) {
  engine.find("splash")->get<splash>()->LoadScene("nowhere");
  seconds(1.0f);
  EXPECT_EQ(engine.sceneName(), kSplashScene);
  EXPECT_TRUE(engine.log().contains("no scene named \"nowhere\""));
}
