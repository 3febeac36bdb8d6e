/*
 * Registers two small scenes and checks how loading replaces objects, right away, at the end of a
 * frame, or in the background. Outside a frame loadScene() acts at once. A load asked for inside a
 * frame waits until that frame's callbacks are done, and a background load waits for permission to
 * activate.
 */
#include "Probe.h"

#include <gtest/gtest.h>

using namespace dr;

namespace {
struct Scenes : ::testing::Test {
  Engine engine;
  std::vector<std::string> log;
  Scenes() {
    engine.scenes().add("menu", [](Engine& e) { e.createObject("menuRoot"); });
    engine.scenes().add("desert",
                        [this](Engine& e) { e.createObject("road").add<test::Probe>(&log, "road"); });
  }
};
} // namespace

TEST_F(Scenes, LoadReplacesObjectsButKeepsPersistentOnes) {
  engine.loadScene("menu");
  SceneObject& music = engine.createObject("music");
  engine.keepAcrossLoads(music);
  engine.loadScene("desert");
  EXPECT_EQ(engine.sceneName(), "desert");
  EXPECT_EQ(engine.find("menuRoot"), nullptr);
  EXPECT_EQ(engine.find("music"), &music);
  EXPECT_NE(engine.find("road"), nullptr);
  // An unknown scene name fails before anything is torn down, so the current scene stays.
  EXPECT_FALSE(engine.loadScene("nowhere"));
  EXPECT_EQ(engine.sceneName(), "desert");
}

TEST_F(Scenes, LoadFromInsideAFrameHappensAtItsEnd) {
  engine.loadScene("desert");
  // Asks for a reload from within onFrame. It sits on the road object, so it goes away with the
  // old scene and the new road has no Loader to ask again.
  struct Loader : Component {
    std::string_view className() const override { return "Loader"; }
    void onFrame() override { engine().reloadScene(); }
  };
  engine.find("road")->add<Loader>();
  log.clear();
  const auto before = engine.sceneLoadCount();
  engine.runFrame();
  EXPECT_EQ(engine.sceneLoadCount(), before + 1);
  // The first frame is shorter than a physics step. The old road saw its frame, then was torn down, then the
  // new one was created.
  EXPECT_EQ(log, (std::vector<std::string>{"road.start", "road.frame", "road.after", "road.gui",
                                           "road.disable", "road.destroy", "road.create", "road.enable"}));
}

TEST_F(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  engine.loadScene("menu");
  auto load = engine.loadSceneInBackground("desert");
  ASSERT_TRUE(load);
  // However many frames pass, progress stays at 0.9 and the old scene stays current until
  // allowActivation is set.
  engine.runFrames(30);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(engine.sceneName(), "menu");
  load->allowActivation = true;
  engine.runFrame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(engine.sceneName(), "desert");
  EXPECT_EQ(engine.loadSceneInBackground("nowhere"), nullptr);
}
