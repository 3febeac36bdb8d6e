// The weapon shop: the free bat and pistol, the axe, the coloured bats, the shotgun and the missile
// launcher, their bars, locks, previews and purchases.

#include "game/menu/weaponHandler.h"

#include "engine/ui/UiImage.h"
#include "game/content/ShopCatalogue.h"
#include "tests/game/MenuScenes.h"

namespace dr::test {
namespace {

using game::weaponHandler;
namespace keys = game::keys;
using Pending = game::shared::storeBtnHandlers;

// Loads the bike selection scene for each test; the optional callback fills the settings store, so
// a test can begin with cash, owned items or a stored choice.
struct Shop : MenuScenes {
  explicit Shop(std::function<void(SettingsStore&)> profile = {})
      : MenuScenes({.scene = "bikeSelectLevel 2", .profile = std::move(profile)}) {}
  weaponHandler& shop() { return the<weaponHandler>(); }
  // An ASSERT inside a helper returns only from the helper: a failed tab press marks the test as
  // failed, but the calling test runs on.
  void melee() { ASSERT_TRUE(press("meleeTab")); }
  void guns() { ASSERT_TRUE(press("gunTab")); }
};

TEST(WeaponShop, ANewProfileCarriesTheFreeBatAndThePistolAndEverythingElseIsLocked) {
  Shop s;
  EXPECT_EQ(s.store.getInt(keys::batSelect), 0);
  EXPECT_EQ(s.store.getInt(keys::pistolSelect), 0);
  EXPECT_TRUE(s.flag("pistolPurchased"));
  weaponHandler& w = s.shop();
  EXPECT_FALSE(w.pistolLock->activeSelf());
  for (SceneObject* lock :
       {w.axeLock, w.batYellowLock, w.batRedLock, w.batBlueLock, w.shotgunLock, w.missileLock})
    EXPECT_TRUE(lock->activeSelf()) << lock->path();
}

// One shop serves all the cases, so each press must also replace the bars left by the weapon
// before it. The profile owns only the free bat and the pistol, so the other rows show that a
// locked weapon's preview fills its bars too.
TEST(WeaponShop, EachWeaponShowsItsBars) {
  struct Case {
    const char* button;
    bool melee;
    float damage, range;
  };
  const Case cases[] = {{"freeBat", true, 0.25f, 0.3f},   {"axe", true, 0.95f, 0.9f},
                        {"yellowBat", true, 0.45f, 0.4f}, {"redBat", true, 0.6f, 0.55f},
                        {"blueBat", true, 0.75f, 0.7f},   {"pistol", false, 0.4f, 0.3f},
                        {"shot gun", false, 0.6f, 0.5f},  {"missile", false, 0.75f, 0.8f}};
  Shop s;
  for (const Case& c : cases) {
    c.melee ? s.melee() : s.guns();
    ASSERT_TRUE(s.press(c.button)) << c.button;
    weaponHandler& w = s.shop();
    // The melee and gun panels have separate bar images, so the panel decides which pair is read.
    EXPECT_FLOAT_EQ((c.melee ? w.batDamage : w.damage)->fillAmount(), c.damage) << c.button;
    EXPECT_FLOAT_EQ((c.melee ? w.batrange : w.range)->fillAmount(), c.range) << c.button;
  }
}

TEST(WeaponShop, TheUnownedAxeIsOnlyPreviewedAndCancellingTakesTheFreeBat) {
  // Both values are needed: 2 stands for any coloured bat, and the colour string tells which one.
  Shop s([](SettingsStore& st) { st.setInt(keys::batSelect, 2), st.setString(keys::batColor, "redBat"); });
  s.melee();
  ASSERT_TRUE(s.press("axe"));
  EXPECT_EQ(s.text("priceText"), "10,000");
  EXPECT_TRUE(s.visible("buyNowBtn"));
  EXPECT_FALSE(s.visible("nextItem"));
  EXPECT_EQ(s.store.getInt(keys::batSelect), 2) << "a preview stores nothing";
  ASSERT_TRUE(s.press("closePurchaseBtn"));
  EXPECT_EQ(s.store.getInt(keys::batSelect), 0) << "a cancel returns to the free bat, not the red one";
  EXPECT_FALSE(s.shop().axePanelPurchasing);
  EXPECT_EQ(s.shop().batBarImage[0]->colour(), s.shop().green);
}

// Cash equal to the price is the boundary: the purchase must go through and leave 50,000 - 50,000
// = 0.
TEST(WeaponShop, TheShotgunBoughtWithExactlyFiftyThousand) {
  Shop s([](SettingsStore& st) { st.setInt(keys::cash, 50000); });
  s.guns();
  ASSERT_TRUE(s.press("shot gun"));
  EXPECT_EQ(s.text("priceText"), "50,000");
  ASSERT_TRUE(s.press("buyNowBtn"));
  EXPECT_EQ(s.cash(), 0);
  EXPECT_TRUE(s.flag("shotgunPurchased"));
  EXPECT_TRUE(s.flag("shotgunUnlocked"));
  // Buying also equips: 1 is the shotgun, where 0 is the pistol and 2 the missile launcher.
  EXPECT_EQ(s.store.getInt(keys::pistolSelect), 1);
  EXPECT_FALSE(s.shop().shotgunLock->activeSelf());
  EXPECT_FALSE(s.shop().gunPanelPurchasing) << "the purchase ended the preview";
}

TEST(WeaponShop, AnOwnedRedBatIsChosenFreeAndLeavesNoPendingPrice) {
  Shop s([](SettingsStore& st) {
    st.setString("redBatPurchased", "true");
    st.setInt(keys::cash, 1000);
  });
  s.melee();
  ASSERT_TRUE(s.press("blueBat")); // a pending preview first
  ASSERT_TRUE(s.press("redBat"));
  EXPECT_EQ(s.store.getInt(keys::batSelect), 2);
  EXPECT_EQ(s.store.getString(keys::batColor), "redBat");
  EXPECT_EQ(s.text("priceText"), "");
  EXPECT_EQ(s.cash(), 1000);
  // Leaving the panel and coming back sets the price text anew, so a pending blue bat that was
  // only hidden would show up here.
  ASSERT_TRUE(s.press("gunTab"));
  s.melee();
  EXPECT_EQ(s.text("priceText"), "") << "reopening the bat panel shows no pending price";
  EXPECT_FALSE(s.visible("buyNowBtn"));
}

TEST(WeaponShop, SwitchingPanelsKeepsEachPendingWeapon) {
  // The cash covers both purchases exactly: 100,000 - 30,000 = 70,000, then 70,000 - 70,000 = 0. A
  // wrong or repeated charge would show in either balance.
  Shop s([](SettingsStore& st) { st.setInt(keys::cash, 100000); });
  s.melee();
  ASSERT_TRUE(s.press("blueBat"));
  s.guns();
  // The blue bat is still pending, but the gun panel has no preview of its own yet.
  EXPECT_EQ(s.text("priceText"), "");
  ASSERT_TRUE(s.press("missile"));
  s.melee();
  EXPECT_EQ(s.text("priceText"), "30,000");
  EXPECT_TRUE(s.visible("buyNowBtn"));
  // The launcher was previewed last, so this press proves that the open panel, not the latest
  // preview, decides what is bought.
  ASSERT_TRUE(s.press("buyNowBtn"));
  EXPECT_TRUE(s.flag("blueBatPurchased")) << "the bat, not the launcher previewed after it";
  EXPECT_FALSE(s.flag("missilePurchased"));
  EXPECT_EQ(s.store.getString(keys::batColor), "blueBat");
  EXPECT_EQ(s.cash(), 70000);
  s.guns();
  EXPECT_EQ(s.text("priceText"), "70,000");
  ASSERT_TRUE(s.press("buyNowBtn"));
  EXPECT_TRUE(s.flag("missilePurchased"));
  EXPECT_EQ(s.store.getInt(keys::pistolSelect), 2);
  EXPECT_EQ(s.cash(), 0);
  EXPECT_EQ(Pending::lastSelectedPistol, "");
  EXPECT_EQ(Pending::lastSelectedBat, "");
}

TEST(WeaponShop, TheStoredWeaponsAreHighlightedWhenTheShopOpens) {
  struct Case {
    int bat;
    const char* colour;
    const char* meleeButton;
    int gun;
    const char* gunButton;
  };
  const Case cases[] = {{1, "", "axe", 0, "pistol"},
                        {2, "redBat", "redBat", 1, "shot gun"},
                        {2, "blueBat", "blueBat", 2, "missile"}};
  // Each case needs a fresh shop, because the highlights under test are those set from the stored
  // values on opening.
  for (const Case& c : cases) {
    Shop s([&](SettingsStore& st) {
      st.setInt(keys::batSelect, c.bat);
      st.setString(keys::batColor, c.colour);
      st.setInt(keys::pistolSelect, c.gun);
    });
    // No tab is pressed here, so the lookup has to include buttons on a panel that is not open.
    const auto green = [&](const char* button) {
      const SceneObject* b = s.engine.findIncludingInactive(button);
      return b && b->child("highlight")->get<UiImage>()->colour() == s.shop().green;
    };
    EXPECT_TRUE(green(c.meleeButton)) << c.meleeButton;
    EXPECT_TRUE(green(c.gunButton)) << c.gunButton;
    EXPECT_FALSE(green("freeBat")) << c.meleeButton;
  }
}

TEST(WeaponShop, ButtonArgumentsSplitAtTheFirstCommaSoPricesKeepTheirSeparators) {
  struct Case {
    const char* argument;
    const char* name;
    const char* price;
    int value;
  };
  // A trailing comma and no comma at all both give an empty price, whose value is -1. In the last
  // row the split keeps the spaces around the price, and only the conversion ignores them, giving
  // 1234.
  const Case cases[] = {{"grey,$5,000", "grey", "$5,000", 5000},
                        {"redBat,15,000", "redBat", "15,000", 15000},
                        {"shirt10,$20,000", "shirt10", "$20,000", 20000},
                        {"yellow,", "yellow", "", -1},
                        {"plain", "plain", "", -1},
                        {"x, $ 1,234 ", "x", " $ 1,234 ", 1234}};
  for (const Case& c : cases) {
    EXPECT_EQ(game::shop::argumentName(c.argument), c.name) << c.argument;
    EXPECT_EQ(game::shop::argumentPrice(c.argument), c.price) << c.argument;
    // Converts the expected price rather than the split result, so a splitting error does not also
    // fail this check.
    EXPECT_EQ(game::shop::priceValue(c.price), c.value) << c.argument;
  }
  EXPECT_EQ(game::shop::priceValue("10,000"), 10000);
  // A stray letter rejects the whole price instead of yielding the leading 5.
  EXPECT_EQ(game::shop::priceValue("$5x"), -1);
}

} // namespace
} // namespace dr::test
