// The rivals of the race scene, level by level: which are switched on, which member drives them,
// and the level-19 bat and axe.
#include "engine/core/SceneObject.h"
#include "game/combat/OpponentWeaponAI.h"
#include "game/combat/knockOutControl.h"
#include "game/content/LevelTable.h"
#include "game/content/RivalTable.h"
#include "game/opponents/RivalCrashBase.h"
#include "game/opponents/RivalRacerAI.h"
#include "tests/game/DesertRace.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// The index ties several things together: root i carries model i, is switched on by bit i of the
// level's rivals mask, and has i as its bikeID. Reordering one array without the other would pair
// a root with the wrong model.
constexpr const char* kRoots[2] = {"opponentFatguyBike", "heavybike endless"};
constexpr const char* kModels[2] = {"opponentFatguy", "opponentTallguys"};

// Includes inactive objects because a rival the level does not use is still in the scene, only
// switched off, and the tests need to ask it for its state.
SceneObject* rival(DesertRace& race, int i) { return race.engine.findIncludingInactive(kRoots[i]); }

class RivalsOfTheLevel : public ::testing::TestWithParam<int> {};

TEST_P(RivalsOfTheLevel, AreSwitchedOnByTheLevelTable) {
  const int level = GetParam();
  DesertRace race({.level = level});
  const int wanted = levels::row(level).rivals;
  for (int i = 0; i < 2; ++i) {
    SceneObject* root = rival(race, i);
    ASSERT_NE(root, nullptr);
    // A mask of 1 wants rival 0 on and rival 1 off; 2 wants the reverse, and 3 wants both.
    EXPECT_EQ(root->activeInHierarchy(), (wanted & (1 << i)) != 0) << "rival " << i;
    const RivalRacerAI* racer = root->get<RivalRacerAI>();
    ASSERT_NE(racer, nullptr);
    // The component is fetched by its base type and then asked for its class name, which tells the
    // driving member apart. This is checked for switched-off rivals as well.
    EXPECT_EQ(racer->className(), rivals::memberName(rivals::memberForLevel(level)));
    const RivalCrashBase* crash = root->get<RivalCrashBase>();
    ASSERT_NE(crash, nullptr);
    EXPECT_EQ(crash->className(), level == 1 ? "level1Crashed" : "newLevelCrashed");
    EXPECT_NE(root->child(kModels[i]), nullptr);
  }
}

// Range leaves out its upper end, so this runs levels 1 to 30.
INSTANTIATE_TEST_SUITE_P(AllLevels, RivalsOfTheLevel, ::testing::Range(1, 31));

TEST(RivalScene, LevelsWithoutRivalsHaveNoneOnTheRoad) {
  // The levels whose rivals mask is 0. Riding for three seconds after the start gives anything
  // that would switch a rival on late the time to do so.
  for (int level : {6, 9, 15, 20, 21, 22, 24, 26, 27, 28}) {
    DesertRace race({.level = level});
    race.begin();
    race.seconds(3.0f);
    EXPECT_EQ(race.engine.findComponent<RivalRacer>(), nullptr) << level;
  }
}

TEST(RivalScene, Level19RivalsCarryTheBatAndTheAxe) {
  DesertRace race({.level = 19});
  race.frames(2);
  for (int i = 0; i < 2; ++i) {
    SceneObject* root = rival(race, i);
    ASSERT_TRUE(root->activeInHierarchy());
    const auto* weapons = root->get<OpponentWeaponAI>();
    ASSERT_NE(weapons, nullptr);
    EXPECT_TRUE(weapons->isActiveAndEnabled());
    EXPECT_EQ(weapons->bikeID, i);
    for (SceneObject* prop : {weapons->batNormal, weapons->axeNormal}) {
      ASSERT_NE(prop, nullptr);
      EXPECT_TRUE(prop->activeInHierarchy());
    }
    // The melee component sits on the model below the root, while the weapons component sits on
    // the root itself. The two must be linked, hence the check that weaponScript is this very
    // rival's component.
    const auto* melee = root->child(kModels[i])->get<knockOutControl>();
    EXPECT_NE(melee->bat, nullptr);
    EXPECT_NE(melee->axe, nullptr);
    EXPECT_EQ(melee->weaponScript, weapons);
  }
}

TEST(RivalScene, OtherLevelsRivalsCarryNoWeapons) {
  DesertRace race({.level = 3});
  race.frames(2);
  for (int i = 0; i < 2; ++i) {
    SceneObject* root = rival(race, i);
    // Off level 19 the weapons component is still attached but not active, so the pointer can be
    // used here. The props are withheld from the melee side as well.
    EXPECT_FALSE(root->get<OpponentWeaponAI>()->isActiveAndEnabled());
    const auto* melee = root->child(kModels[i])->get<knockOutControl>();
    EXPECT_EQ(melee->bat, nullptr);
    EXPECT_EQ(melee->axe, nullptr);
  }
}

// A swing shows the armed rider; a hit that makes the rival wobble brings the plain one back in
// the same frame.
TEST(RivalScene, AWobbleUndoesALevel19Swing) {
  DesertRace race({.level = 19});
  race.frames(2);
  SceneObject* root = rival(race, 0);
  auto* weapons = root->get<OpponentWeaponAI>();
  // The swing is called directly, so the test does not depend on the rival deciding to attack.
  // Twenty frames, a third of a second, are enough for the armed rider to replace the plain one.
  weapons->playerBatRightAttack();
  race.frames(20); // the bat is in the hand
  EXPECT_TRUE(weapons->weaponisedPlayer->activeSelf());
  EXPECT_FALSE(weapons->normalPlayer->activeSelf());
  EXPECT_TRUE(weapons->batRightInner->activeSelf());
  root->get<RivalCrashBase>()->opponentAttacked("kick");
  race.frames(1);
  EXPECT_FALSE(weapons->weaponisedPlayer->activeSelf());
  EXPECT_TRUE(weapons->normalPlayer->activeSelf());
  EXPECT_TRUE(weapons->batNormal->activeSelf());
  // Besides the models the attack flag has to fall, or the rival would still count as swinging
  // after the wobble.
  EXPECT_FALSE(weapons->isAttacking);
}

} // namespace
