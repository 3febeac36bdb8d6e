// The weapons' buttons in the race scene, pressed by mouse, key and controller: the swings, the
// gun, the boost and the shield, the counters beside them and a supply panel that pauses the race.
#include "tests/game/DesertRace.h"

#include "game/combat/weaponAI.h"

#include <type_traits>

namespace dr::test {
namespace {

struct WeaponRace : DesertRace {
  explicit WeaponRace(int level, int ammo = 5)
      : DesertRace({.level = level, .profile = [ammo](SettingsStore& s) {
                      s.setInt(game::keys::ammos, ammo);
                      s.setInt(game::keys::boosts, 2);
                      s.setInt(game::keys::shields, 2);
                    }}) {
    begin();
    frames(2);
  }
  game::weaponAI& weapons() { return *bike().get<game::weaponAI>(); }
  // A key or a controller button seen down for one frame.
  template <class Button> void tap(Button b) {
    const auto set = [this, b](bool down) {
      if constexpr (std::is_same_v<Button, Key>)
        input.setKey(b, down);
      else
        input.setPadButton(b, down);
    };
    input.beginFrame();
    set(true);
    engine.runFrame();
    input.beginFrame();
    set(false);
  }
  void key(Key k) { tap(k); }
  void pad(PadButton b) { tap(b); }
};

TEST(WeaponHud, TheButtonsShowWithTheRaceAndCountTheStocks) {
  WeaponRace r(11);
  for (const char* b : {"swingLeftBtn", "swingRightBtn", "fireBtn", "boostBtn", "shieldBtn"})
    EXPECT_TRUE(r.visible(b)) << b;
  EXPECT_EQ(r.text("bullets"), std::to_string(r.store.getInt(game::keys::ammos)));
  EXPECT_TRUE(r.visible("carHitCounterImg"));
  EXPECT_EQ(r.text("carHitText"), "5");
}

TEST(WeaponHud, MouseKeysAndControllerSwingAndShoot) {
  WeaponRace r(3);
  ASSERT_TRUE(r.press("swingLeftBtn"));
  EXPECT_TRUE(r.weapons().BatLeftAttack);
  r.seconds(1.0f);
  r.key(Key::V);
  EXPECT_TRUE(r.weapons().BatRightAttack);
  r.seconds(1.0f);
  r.pad(PadButton::LeftShoulder);
  EXPECT_TRUE(r.weapons().BatLeftAttack);
  r.seconds(1.0f);
  r.key(Key::Space);
  EXPECT_TRUE(r.weapons().isPistolAttack);
  r.seconds(1.2f);
  r.pad(PadButton::A);
  r.seconds(1.2f);
  ASSERT_TRUE(r.press("fireBtn"));
  r.seconds(1.2f);
  EXPECT_EQ(r.store.getInt(game::keys::ammos), 2);
  EXPECT_EQ(r.text("bullets"), "2");
}

TEST(WeaponHud, BoostAndShieldByButtonKeyAndController) {
  WeaponRace r(6);
  ASSERT_TRUE(r.press("shieldBtn"));
  EXPECT_EQ(r.store.getInt(game::keys::shields), 1);
  r.frames(2);
  EXPECT_TRUE(game::shared::heavyBikeTurns::shieldOn);
  r.key(Key::N); // refused while the shield is up
  EXPECT_EQ(r.store.getInt(game::keys::shields), 1);
  ASSERT_TRUE(r.press("boostBtn"));
  EXPECT_EQ(r.store.getInt(game::keys::boosts), 1);
  r.pad(PadButton::RightStick); // refused while the boost runs
  EXPECT_EQ(r.store.getInt(game::keys::boosts), 1);
  r.seconds(5.5f);
  r.pad(PadButton::RightStick);
  EXPECT_EQ(r.store.getInt(game::keys::boosts), 0);
  r.seconds(5.5f);
  r.key(Key::B); // none left: the boost panel
  EXPECT_TRUE(r.visible("boostPanel"));
  EXPECT_EQ(r.engine.time().scale(), 0.0f);
  ASSERT_TRUE(r.press("boostBundleCloseBtn"));
  EXPECT_FALSE(r.visible("boostPanel"));
  EXPECT_EQ(r.engine.time().scale(), 1.0f);
}

TEST(WeaponHud, EveryEmptyStockOpensItsOwnPanelAndItsCloseButtonResumes) {
  struct Case {
    int level; // level 9 adds 15 bullets after its intro: the gun is tried on level 3
    const char* button;
    const char* panel;
    const char* close;
  };
  for (const Case& c : {Case{3, "fireBtn", "ammoPanel", "ammoBundleCloseBtn"},
                        Case{9, "shieldBtn", "shieldPanel", "shieldBundleCloseBtn"}}) {
    WeaponRace r(c.level, 0);
    r.store.setInt(game::keys::shields, 0);
    ASSERT_TRUE(r.press(c.button)) << c.button;
    EXPECT_TRUE(r.visible(c.panel)) << c.panel;
    EXPECT_TRUE(r.visible("totalCoinsText"));
    r.frames(10);
    EXPECT_EQ(r.engine.time().scale(), 0.0f);
    ASSERT_TRUE(r.press(c.close));
    EXPECT_FALSE(r.visible(c.panel));
    EXPECT_EQ(r.engine.time().scale(), 1.0f);
  }
}

} // namespace
} // namespace dr::test
