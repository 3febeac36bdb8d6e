// The boost blur: on for the length of a boost, off for slow machines.

#include "tests/game/DesertRace.h"

#include "game/camera/BoostBlur.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

TEST(BoostBlur, BlursWhileTheBikeBoostsUnlessSwitchedOff) {
  DesertRace race({.level = 8});
  race.begin();
  BoostBlur& blur = *race.engine.find("Main Camera")->get<BoostBlur>();
  race.frames(1);
  EXPECT_FALSE(blur.blurring);
  shared::heavyBikeTurns::boostbool = true;
  race.frames(1);
  EXPECT_TRUE(blur.blurring);
  blur.allowed = false;
  race.frames(1);
  EXPECT_FALSE(blur.blurring);
  blur.allowed = true;
  shared::heavyBikeTurns::boostbool = false;
  race.frames(1);
  EXPECT_FALSE(blur.blurring);
}

} // namespace
