/*
 * Checks that registerGameClasses fills a ClassRegistry through which the shared static state can
 * be put back to its start values and reached by class and field name. These statics outlive a
 * single test, so both tests lean on resetAll: the first dirties a handful of fields and compares
 * them after the reset, the second brackets its own change of the race state with two resets.
 */
#include "game/scenes/GameClasses.h"

#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurns.h"
#include "game/race/endlessmodeGraphics.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;

TEST(GameClasses, ResetRestoresApplicationStartValues) {
  ClassRegistry registry;
  registerGameClasses(registry);
  shared::bikeSelection::bikeCount = 2;
  shared::gangsters::firstAttackBike = false;
  shared::jeepControl::gunName = "gun";
  shared::MainMenuScript::openAdsCall = false;
  shared::handleArrow::start = true;
  shared::heavyBikeTurns::score = 900;
  shared::endlessmodeGraphics::gameMode.assume(GameMode::GameOver);
  // The instance pointer must be cleared by the reset too: dummy is a local, so a pointer left on
  // it would dangle once the test returns.
  endlessmodeGraphics dummy;
  endlessmodeGraphics::instance = &dummy;

  registry.resetAll();

  EXPECT_EQ(shared::bikeSelection::bikeCount, 1);
  EXPECT_TRUE(shared::gangsters::firstAttackBike);
  EXPECT_TRUE(shared::gangsters::firstAttackWalk);
  EXPECT_EQ(shared::jeepControl::gunName, "");
  EXPECT_TRUE(shared::MainMenuScript::openAdsCall);
  EXPECT_TRUE(shared::MainMenuScript::showInterstitial);
  EXPECT_FALSE(shared::handleArrow::start);
  EXPECT_EQ(shared::heavyBikeTurns::score, 0);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::None);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode.name(), "");
  EXPECT_EQ(endlessmodeGraphics::instance, nullptr);
}

TEST(GameClasses, FieldsAreReachableByClassAndName) {
  ClassRegistry registry;
  registerGameClasses(registry);
  registry.resetAll();
  auto ref = registry.fieldRef("endlessmodeGraphics", "gameMode");
  ASSERT_TRUE(ref);
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Pause);
  EXPECT_EQ(readField(*ref), FieldValue{std::string("Pause")});
  // The race state moves only by its table, never by a script's write.
  EXPECT_FALSE(writeFieldFromText(*ref, "Idle"));
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Pause);
  EXPECT_TRUE(registry.fieldRef("heavyBikeTurnControls", "isdead"));
  EXPECT_TRUE(registry.fieldRef("turnLevelcontrols", "isdead"));
  EXPECT_TRUE(registry.fieldRef("tiltControl", "startTiltAfterCam"));
  // Puts the race state back from Pause, so that the next test in the same process does not start
  // in a paused race.
  registry.resetAll();
}
