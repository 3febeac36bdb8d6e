/*
 * Checks that the game's static fields can be put back to their start values and reached by class
 * and field name through the registry. The fields belong to the whole process, not to a registry
 * object, so a value left behind by one test would be seen by the next. Both tests therefore end
 * with the fields reset.
 */
#include "game/core/GameClasses.h"

#include "game/combat/gangsters.h"
#include "game/combat/jeepControl.h"
#include "game/menu/MainMenuScript.h"
#include "game/menu/bikeSelection.h"
#include "game/player/handleArrow.h"
#include "game/player/heavyBikeTurns.h"
#include "game/race/endlessmodeGraphics.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;

TEST(GameClasses, ResetRestoresApplicationStartValues) {
  ClassRegistry registry;
  registerGameClasses(registry);
  bikeSelection::bikeCount = 2;
  gangsters::firstAttackBike = false;
  jeepControl::gunName = "gun";
  MainMenuScript::openAdsCall = false;
  handleArrow::start = true;
  heavyBikeTurns::score = 900;
  endlessmodeGraphics::gameMode = "GameOver";
  endlessmodeGraphics dummy;
  // The static now points at a local object. The reset has to clear it before the test returns, or
  // it would dangle.
  endlessmodeGraphics::instance = &dummy;

  registry.resetAll();

  EXPECT_EQ(bikeSelection::bikeCount, 1);
  EXPECT_TRUE(gangsters::firstAttackBike);
  // This field and showInterstitial were not changed above; they pin start values that are true,
  // not zero.
  EXPECT_TRUE(gangsters::firstAttackWalk);
  EXPECT_EQ(jeepControl::gunName, "");
  EXPECT_TRUE(MainMenuScript::openAdsCall);
  EXPECT_TRUE(MainMenuScript::showInterstitial);
  EXPECT_FALSE(handleArrow::start);
  EXPECT_EQ(heavyBikeTurns::score, 0);
  EXPECT_EQ(endlessmodeGraphics::gameMode, "");
  EXPECT_EQ(endlessmodeGraphics::instance, nullptr);
}

TEST(GameClasses, FieldsAreReachableByClassAndName) {
  ClassRegistry registry;
  registerGameClasses(registry);
  registry.resetAll();
  auto ref = registry.fieldRef("endlessmodeGraphics", "gameMode");
  ASSERT_TRUE(ref);
  // The text is written through the reference into the static itself, which the next line reads
  // directly.
  ASSERT_TRUE(writeFieldFromText(*ref, "Idle"));
  EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
  EXPECT_TRUE(registry.fieldRef("heavyBikeTurnControls", "isdead"));
  EXPECT_TRUE(registry.fieldRef("turnLevelcontrols", "isdead"));
  EXPECT_TRUE(registry.fieldRef("tiltControl", "startTiltAfterCam"));
  registry.resetAll();
}
