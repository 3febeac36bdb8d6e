// The blinking icon swaps its two looks twice a second of real time, also while the game stands.

#include "game/race/changeQuitIcon.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiImage.h"
#include "tests/game/GameClassRegistry.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;

namespace {

TEST(changeQuitIcon, BlinksInRealTimeStartingWithTheSecondLook) {
  ClassRegistry registry;
  registerGameClasses(registry);
  registry.resetAll();
  Engine engine;
  SceneObject& o = engine.createObject("icon");
  UiImage& image = o.add<UiImage>();
  changeQuitIcon& blink = o.add<changeQuitIcon>();
  blink.PPHicon = &image;
  blink.icon1.colour = {1, 0, 0, 1};
  blink.icon2.colour = {0, 0, 1, 1};
  engine.time().setScale(0.0f);
  engine.runFrames(33); // just past half a second
  EXPECT_EQ(blink.swaps, 1);
  EXPECT_EQ(image.colour(), blink.icon2.colour);
  engine.runFrames(32);
  EXPECT_EQ(blink.swaps, 2);
  EXPECT_EQ(image.colour(), blink.icon1.colour);
  registry.resetAll();
}

} // namespace
