// What the garage's weapon choice puts on the rider and what its blows and shots tell a rival.
#include "tests/game/combat/WeaponTestBench.h"

#include "engine/anim/ClipPlayer.h"
#include "game/combat/WeaponChoice.h"
#include "game/core/ProfileKeys.h"

namespace dr::test {
namespace {

using game::weapons::Gun;
using game::weapons::Melee;

struct Choice {
  int batSelect;
  std::string batColor;
  int pistolSelect;
  // What shows and what is passed on.
  std::string holsteredMelee; // the rig's holstered melee model
  std::string batMaterial;    // "" plain wood
  std::string meleeName;      // to the rival struck
  std::string gunClip;
  std::string gunName;
  float rivalReach; // the farthest a shot reaches a rival ahead
};

void PrintTo(const Choice& c, std::ostream* os) {
  *os << c.batSelect << "/" << c.batColor << "/" << c.pistolSelect;
}

class WeaponChoiceTest : public ::testing::TestWithParam<Choice> {};

TEST_P(WeaponChoiceTest, DressesTheRiderAndNamesItsBlowsAndShots) {
  const Choice& c = GetParam();
  WeaponBench b(1, [&c](SettingsStore& s) {
    s.setInt(game::keys::batSelect, c.batSelect);
    s.setString(game::keys::batColor, c.batColor);
    s.setInt(game::keys::pistolSelect, c.pistolSelect);
    s.setInt(game::keys::ammos, 10);
  });
  game::weaponAI& w = *b.weapons;
  SceneObject& rig = *b.bikeObject->child("tallguy");
  const std::string spine1 = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/";
  EXPECT_TRUE(rig.child(spine1 + c.holsteredMelee)->activeSelf());
  for (const char* other : {"baseball bat", "long bat", "axe"}) {
    if (other != c.holsteredMelee) {
      EXPECT_FALSE(rig.child(spine1 + other)->activeSelf()) << other;
    }
  }
  EXPECT_EQ(w.batMaterial, c.batMaterial);

  // A swing at a rival riding 0.9 to the left, a little ahead.
  RivalDouble& left = b.rival("opponentFatguyBike", b.at() + Vec3(-0.9f, 0.0f, 0.8f));
  w.AxeAttack_Left();
  EXPECT_TRUE(w.isAttacking);
  EXPECT_TRUE(w.weaponisedPlayer->activeSelf());
  EXPECT_FALSE(w.normalPlayer->activeSelf());
  EXPECT_TRUE(w.weaponisedPlayer->get<ClipPlayer>()->isPlaying("axe_left"));
  b.seconds(1.0f);
  EXPECT_EQ(left.blows, std::vector<std::string>{c.meleeName});
  EXPECT_FALSE(w.isAttacking);
  EXPECT_TRUE(w.normalPlayer->activeSelf());
  b.engine.destroy(left.object());

  // A shot at two rivals ahead in the lane: one at the reach, one just beyond.
  b.place({2.2f, 0.0f, RaceFixture::kStartZ});
  RivalDouble& near = b.rival("opponentFatguyBike", b.at() + Vec3(0.0f, 0.0f, c.rivalReach));
  RivalDouble& far = b.rival("opponentTallguys", b.at() + Vec3(0.0f, 0.0f, c.rivalReach + 0.5f));
  w.leftBike = &near.object();
  w.rightBike = &far.object();
  w.WeaponFire();
  EXPECT_TRUE(w.weaponisedPlayer->get<ClipPlayer>()->isPlaying(c.gunClip));
  b.seconds(2.5f);
  EXPECT_EQ(near.blows, std::vector<std::string>{c.gunName});
  EXPECT_TRUE(far.blows.empty());
  EXPECT_FALSE(w.isAttacking);
}

INSTANTIATE_TEST_SUITE_P(
    , WeaponChoiceTest,
    ::testing::Values(Choice{0, "", 0, "baseball bat", "", "bat", "pistel", "pistol", 50.0f},
                      Choice{1, "", 1, "axe", "", "axe", "shotgun", "shotgun", 60.0f},
                      Choice{2, "redBat", 2, "long bat", "redBat", "bat", "missile", "missile", 70.0f},
                      Choice{2, "blueBat", 0, "long bat", "blueBat", "bat", "pistel", "pistol", 50.0f},
                      Choice{2, "yellowBat", 1, "long bat", "yellowBat", "bat", "shotgun", "shotgun", 60.0f},
                      // Stored values the game never wrote read as the first-run choice.
                      Choice{2, "purpleBat", 0, "long bat", "", "bat", "pistel", "pistol", 50.0f},
                      Choice{7, "redBat", -3, "baseball bat", "", "bat", "pistel", "pistol", 50.0f}));

TEST(WeaponChoiceRules, StoredNamesResolveOnlyAmongKnownOnes) {
  EXPECT_EQ(game::weapons::batColourFrom("redBat"), "redBat");
  EXPECT_EQ(game::weapons::batColourFrom("darkredBat"), "redBat"); // the colour word decides
  EXPECT_EQ(game::weapons::batColourFrom(""), "");
  EXPECT_EQ(game::weapons::batColourFrom("greenBat"), "");
  EXPECT_EQ(game::weapons::shirtFrom("shirt10"), "shirt10");
  EXPECT_EQ(game::weapons::shirtFrom("shirt11"), "shirt1");
  EXPECT_EQ(game::weapons::shirtFrom("../x"), "shirt1");
  EXPECT_EQ(game::weapons::meleeFrom(3), Melee::Bat);
  EXPECT_EQ(game::weapons::gunFrom(9), Gun::Pistol);
}

} // namespace
} // namespace dr::test
