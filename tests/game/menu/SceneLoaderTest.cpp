// The race's loading panel: the interstitial asked for, the continue button only once the load is
// ready, and the race only after the tap.

#include "game/menu/SceneLoader.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLibrary.h"
#include "engine/platform/OfflineAdService.h"
#include "tests/game/GameClassRegistry.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;

namespace {

struct Loading : ::testing::Test {
  Engine engine;
  ClassRegistry registry = test::gameClassRegistry();
  OfflineAdService ads;
  SceneLoader* loader = nullptr;
  SceneObject* tap = nullptr;
  SceneObject* bar = nullptr;

  Loading() {
    registry.resetAll();
    ads.interstitialAvailable = true;
    engine.services().ads = &ads;
    engine.scenes().add("desert", [](Engine& e) { e.createObject("raceStandIn"); });
    engine.scenes().add("map", [this](Engine& e) {
      SceneObject& panel = e.createObject("LevelLoading");
      tap = &e.createObject("tapToContinueBtn", &panel);
      bar = &e.createObject("loadingBarImg", &panel);
      panel.setActive(false);
      loader = &panel.add<SceneLoader>();
      loader->tapToContinueBtn = tap;
      loader->loadingBarImg = bar;
    });
    engine.loadScene("map");
    engine.runFrame();
  }
  ~Loading() override { registry.resetAll(); }
  void seconds(float s) { engine.runFrames(static_cast<int>(s * 60.0f)); }
};

} // namespace

TEST_F(Loading, TheRaceWaitsForTheLoadAndTheTap) {
  loader->object().setActive(true);
  engine.runFrame();
  EXPECT_EQ(loader->sceneName, "desert");
  EXPECT_EQ(ads.requests("interstitial"), 1);
  EXPECT_EQ(ads.requests("mrec"), 0);
  EXPECT_FALSE(tap->activeSelf());
  EXPECT_TRUE(bar->activeSelf());
  // Refused before the load has begun.
  loader->TabToContinue();
  seconds(1.0f);
  EXPECT_EQ(engine.sceneName(), "map");
  EXPECT_FALSE(tap->activeSelf());

  seconds(0.5f); // the load begins 1.2 s after the panel opens
  ASSERT_TRUE(loader->asyncOperation);
  EXPECT_TRUE(tap->activeSelf());
  EXPECT_FALSE(bar->activeSelf());
  seconds(30.0f); // never moves on by itself
  EXPECT_EQ(engine.sceneName(), "map");

  loader->TabToContinue();
  engine.runFrames(2);
  EXPECT_EQ(engine.sceneName(), "desert");
}
