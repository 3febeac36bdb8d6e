// The garage: bikes, colours and shirts with their prices, locks and purchases, the cash count-down,
// the Back key, and the faults mended in the shop (a pending price kept with its item's name,
// purchases that clear their preview, owned items never charged twice, unknown stored outfits).

#include "game/menu/storeBtnHandlers.h"
#include "game/menu/weaponHandler.h"

#include "engine/ui/UiText.h"
#include "tests/game/MenuScenes.h"

namespace dr::test {
namespace {

using game::storeBtnHandlers;
using game::weaponHandler;
namespace keys = game::keys;
using Pending = game::shared::storeBtnHandlers;

// Bikes are counted from 1 here: 1 dresses in the "heavy" textures and 2 in the "harley" ones. The
// stored settings come in through the profile callback and the class-level bikeCount through the
// classes callback, so a test can vary one without the other.
struct Garage : MenuScenes {
  explicit Garage(std::function<void(SettingsStore&)> profile = {}, int bike = 1)
      : MenuScenes({.scene = "bikeSelectLevel 2", .profile = std::move(profile), .classes = [bike] {
                      game::shared::bikeSelection::bikeCount = bike;
                    }}) {}
  storeBtnHandlers& garage() { return the<storeBtnHandlers>(); }
  weaponHandler& shop() { return the<weaponHandler>(); }
  // A fatal assertion returns from the function it stands in, so this helper and shirtTab() must
  // stay void, and after a failed press the calling test still runs its next line.
  void paintTab() { ASSERT_TRUE(press("colourTab")); }
  void shirtTab() { ASSERT_TRUE(press("shirtTab")); }
};

// The amount is captured by value because the returned function runs after this call has ended.
std::function<void(SettingsStore&)> withCash(int cash) {
  return [cash](SettingsStore& s) { s.setInt(keys::cash, cash); };
}

TEST(Garage, ANewProfileOwnsYellowAndShirtOneAndEverythingElseIsLocked) {
  for (int bike : {1, 2}) {
    Garage g({}, bike);
    EXPECT_EQ(g.store.getString(keys::bikeColor), "yellow");
    EXPECT_EQ(g.store.getString(keys::shirtColor), "shirt1");
    EXPECT_TRUE(g.flag("yellowPurchased"));
    EXPECT_TRUE(g.flag("shirt1Purchased"));
    EXPECT_EQ(g.garage().bikeTexture, bike == 1 ? "heavyyellow" : "harleyyellow");
    EXPECT_EQ(g.garage().bikerTexture, "shirt1");
    weaponHandler& shop = g.shop();
    // Both bikes' locks are checked whichever bike is chosen. Grey, red and blue exist for both,
    // while the fourth is black on one and orange on the other.
    for (SceneObject* lock :
         {shop.greyBikeLock, shop.redBikeLock, shop.blueBikeLock, shop.blackBikeLock, shop.greyHarleyLock,
          shop.redHarleyLock, shop.blueHarleyLock, shop.orangeHarleyLock})
      EXPECT_TRUE(lock->activeSelf()) << lock->path();
    // Fatal, because the lines below index up to 9. Index i belongs to shirt i + 1, so entry 0 is
    // shirt1, the one a new profile owns.
    ASSERT_EQ(shop.shirtsLock.size(), 10u);
    EXPECT_FALSE(shop.shirtsLock[0]->activeSelf());
    for (std::size_t i = 1; i < 10; ++i) EXPECT_TRUE(shop.shirtsLock[i]->activeSelf()) << i;
  }
}

TEST(Garage, APriceOfFiveThousandIsFiveThousandAnd4999CashIsNotEnough) {
  // One dollar short, the exact price, and more than the price. The middle case proves that a
  // balance equal to the price is enough and leaves 0; 6000 leaves 1000.
  for (int cash : {4999, 5000, 6000}) {
    Garage g(withCash(cash));
    g.paintTab();
    ASSERT_TRUE(g.press("grey"));
    EXPECT_EQ(g.text("priceText"), "$5,000");
    EXPECT_TRUE(g.visible("buyNowBtn"));
    EXPECT_EQ(g.store.getString(keys::bikeColor), "yellow") << "a preview stores nothing";
    EXPECT_EQ(g.garage().bikeTexture, "heavygrey") << "but dresses the model at once";
    ASSERT_TRUE(g.press("buyNowBtn"));
    const bool enough = cash >= 5000;
    EXPECT_EQ(g.visible("insufficientCash"), !enough) << cash;
    EXPECT_EQ(g.cash(), enough ? cash - 5000 : cash) << cash;
    EXPECT_EQ(g.flag("greyPurchased"), enough) << cash;
    EXPECT_EQ(g.store.getString(keys::bikeColor), enough ? "grey" : "yellow") << cash;
    // The refusal panel asks for its ad once as it opens, and noBtn below must take it down again
    // with one hideMrec. A successful purchase asks for none.
    EXPECT_EQ(g.ads.requests("mrec"), enough ? 0 : 1) << cash;
    if (enough) {
      EXPECT_EQ(g.store.getInt(keys::ownBikeCostume), 1);
      EXPECT_FALSE(g.visible("buyNowBtn"));
      EXPECT_FALSE(g.shop().greyBikeLock->activeSelf());
      EXPECT_FALSE(g.shop().greyHarleyLock->activeSelf()) << "one purchase serves both bikes";
    } else {
      // The handler is called directly, so the refusal has to come from the shop itself and not
      // from a covered button. The argument is the name, a comma and the price, which has a comma
      // of its own.
      g.shop().bikeClicked("red,$8,000");
      EXPECT_EQ(g.text("priceText"), "$5,000") << "the shop ignores its buttons under the panel";
      EXPECT_TRUE(g.press("noBtn"));
      EXPECT_EQ(g.ads.requests("hideMrec"), 1);
    }
  }
}

TEST(Garage, TheCashFigureCountsDownByFiftyAFrame) {
  // 5200 less the 5000 for grey leaves 200, so the shown figure has 5000 to fall, which is 100
  // frames at 50 a frame.
  Garage g(withCash(5200));
  g.paintTab();
  ASSERT_TRUE(g.press("grey"));
  ASSERT_TRUE(g.press("buyNowBtn"));
  EXPECT_EQ(g.cash(), 200) << "the stored balance moves at once";
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    g.frames(1);
    shown.push_back(g.text("cash"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5150", "5100", "5050"}));
  // With the three frames above this makes 99, and 5200 − 99 × 50 = 250. The next frame lands on
  // 200, and the five after it prove that the figure stops there instead of running on to 150.
  g.frames(96);
  EXPECT_EQ(g.text("cash"), "250");
  g.frames(1);
  EXPECT_EQ(g.text("cash"), "200") << "it reached the balance";
  g.frames(5);
  EXPECT_EQ(g.text("cash"), "200");
}

TEST(Garage, TheBlackAndOrangeSlotSwapsWithTheBike) {
  struct Case {
    const char* stored;
    int bike;
    const char* after;
    const char* texture;
  };
  // Black belongs to bike 1 and orange to bike 2, so a stored colour the bike lacks is rewritten
  // in the store as well as on the model. The grey row shows that a colour both bikes have is left
  // alone.
  const Case cases[] = {
      {"black", 1, "black", "heavyblack"},  {"black", 2, "orange", "harleyorange"},
      {"orange", 1, "black", "heavyblack"}, {"orange", 2, "orange", "harleyorange"},
      {"grey", 2, "grey", "harleygrey"},
  };
  for (const Case& c : cases) {
    Garage g([&](SettingsStore& s) { s.setString(keys::bikeColor, c.stored); }, c.bike);
    EXPECT_EQ(g.store.getString(keys::bikeColor), c.after) << c.stored << " on bike " << c.bike;
    EXPECT_EQ(g.garage().bikeTexture, c.texture) << c.stored << " on bike " << c.bike;
  }
  // The same swap must happen when the arrows change the bike in an open garage, and it must undo
  // itself on the way back.
  Garage g([](SettingsStore& s) { s.setString(keys::bikeColor, "black"); });
  ASSERT_TRUE(g.press("arrowRight"));
  EXPECT_EQ(game::shared::bikeSelection::bikeCount, 2);
  EXPECT_EQ(g.store.getString(keys::bikeColor), "orange");
  EXPECT_EQ(g.garage().bikeTexture, "harleyorange");
  ASSERT_TRUE(g.press("arrowLeft"));
  EXPECT_EQ(g.store.getString(keys::bikeColor), "black");
}

TEST(Garage, UnknownStoredOutfitsDressTheModelInTheFirstRunOutfit) {
  struct Case {
    const char* colour;
    const char* shirt;
    int bike;
    const char* bikeTexture;
    const char* shirtTexture;
  };
  // Names must match exactly: "Shirt2" with a capital falls back to shirt1, and "../heavyred" is
  // not read as red. The fallback colour still follows the bike, and the last row shows that known
  // names pass through unchanged.
  const Case cases[] = {
      {"purple", "shirt99", 1, "heavyyellow", "shirt1"},
      {"", "", 2, "harleyyellow", "shirt1"},
      {"../heavyred", "Shirt2", 1, "heavyyellow", "shirt1"},
      {"blue", "shirt10", 2, "harleyblue", "shirt10"},
  };
  for (const Case& c : cases) {
    Garage g(
        [&](SettingsStore& s) {
          s.setString(keys::bikeColor, c.colour);
          s.setString(keys::shirtColor, c.shirt);
        },
        c.bike);
    EXPECT_EQ(g.garage().bikeTexture, c.bikeTexture) << c.colour;
    EXPECT_EQ(g.garage().bikerTexture, c.shirtTexture) << c.shirt;
  }
}

TEST(Garage, CancellingAShirtPreviewDressesShirtOneEvenAfterAnotherOwnedShirt) {
  Garage g([](SettingsStore& s) {
    // Ownership is stored as the string "true" under the item's name plus "Purchased". Without it
    // shirt3 would be worn but not owned, and the test would miss its case.
    s.setString("shirt3Purchased", "true");
    s.setString(keys::shirtColor, "shirt3");
  });
  g.shirtTab();
  ASSERT_TRUE(g.press("shirt5"));
  EXPECT_EQ(g.garage().bikerTexture, "shirt5");
  EXPECT_TRUE(g.visible("closePurchaseBtn"));
  ASSERT_TRUE(g.press("closePurchaseBtn"));
  // The store changes too: shirt3, owned and worn at the start, does not come back.
  EXPECT_EQ(g.store.getString(keys::shirtColor), "shirt1");
  EXPECT_EQ(g.garage().bikerTexture, "shirt1");
  EXPECT_FALSE(g.visible("buyNowBtn"));
  EXPECT_TRUE(g.visible("nextItem")) << "the way on comes back";
}

TEST(Garage, LeavingAndReturningToTheShirtTabKeepsThePreviewedPrice) {
  Garage g(withCash(100000));
  g.shirtTab();
  ASSERT_TRUE(g.press("shirt4"));
  g.paintTab();
  // Nothing was previewed on the paint tab, so it offers nothing, while the price of shirt4 waits
  // with the shirt tab.
  EXPECT_EQ(g.text("priceText"), "");
  EXPECT_FALSE(g.visible("buyNowBtn"));
  g.shirtTab();
  EXPECT_EQ(g.text("priceText"), "$4,000");
  EXPECT_TRUE(g.visible("buyNowBtn"));
  ASSERT_TRUE(g.press("buyNowBtn"));
  EXPECT_TRUE(g.flag("shirt4Purchased"));
  EXPECT_EQ(g.cash(), 96000);
}

// The shop's literal rule restores a tab's pending price but not the item it priced, so the buy
// button would sell whatever was previewed last, on any tab, at that price.
TEST(Garage, APendingPriceComesBackWithItsItem) {
  Garage g(withCash(100000));
  g.paintTab();
  ASSERT_TRUE(g.press("blue")); // $12,000
  g.shirtTab();
  ASSERT_TRUE(g.press("shirt2")); // $2,000, previewed last
  g.paintTab();
  EXPECT_EQ(g.text("priceText"), "$12,000");
  EXPECT_EQ(g.shop().selectedObjectName, "blue");
  ASSERT_TRUE(g.press("buyNowBtn"));
  EXPECT_TRUE(g.flag("bluePurchased"));
  EXPECT_FALSE(g.flag("shirt2Purchased"));
  // 100,000 less 12,000 for blue. A balance of 98,000 would mean that the price of shirt2 had been
  // charged.
  EXPECT_EQ(g.cash(), 88000);
  EXPECT_EQ(g.store.getString(keys::bikeColor), "blue");
}

// Literally, a purchase leaves the tab's pending price, so coming back to the tab offers the bought
// item again, and buying it charges a second time.
TEST(Garage, APurchaseClearsItsPreviewAndAnOwnedItemIsNeverChargedAgain) {
  Garage g(withCash(100000));
  g.paintTab();
  ASSERT_TRUE(g.press("red"));
  ASSERT_TRUE(g.press("buyNowBtn"));
  EXPECT_EQ(g.cash(), 92000);
  EXPECT_EQ(Pending::lastSelectedBike, "");
  // The tab has to be left and entered again, because a pending price is restored on the way in.
  ASSERT_TRUE(g.press("bikeTab"));
  g.paintTab();
  EXPECT_FALSE(g.visible("buyNowBtn")) << "nothing pending on the tab";
  EXPECT_FALSE(g.shop().purchasingCostume) << "the purchase ended the preview";

  // An item bought while its price was pending elsewhere: the buy button only chooses it.
  ASSERT_TRUE(g.press("grey"));
  // The flag is set while the preview is open, so the shop has to look at ownership again when the
  // buy button is pressed. A second charge would take grey's 5,000 and leave 87,000.
  g.store.setString("greyPurchased", "true");
  ASSERT_TRUE(g.press("buyNowBtn"));
  EXPECT_EQ(g.cash(), 92000);
  EXPECT_EQ(g.store.getString(keys::bikeColor), "grey");
  EXPECT_EQ(g.store.getInt(keys::ownBikeCostume), 1);
}

TEST(Garage, TheBackKeyGoesOneStepBackAtATime) {
  Garage g;
  g.paintTab();
  ASSERT_TRUE(g.press("grey"));
  g.back();
  EXPECT_FALSE(g.shop().purchasingCostume) << "first the preview";
  EXPECT_EQ(g.garage().bikeTexture, "heavyyellow");
  ASSERT_TRUE(g.press("nextItem"));
  EXPECT_TRUE(g.visible("levelselection"));
  ASSERT_TRUE(g.press("cashBundleBtn"));
  g.back();
  EXPECT_TRUE(g.visible("cashBundlePanel")) << "the cash offer over the map ignores the Back key";
  // Back has no effect on this panel, so its own button must close it before the test can go on.
  // Over the garage, without the map, Back does close the same panel.
  ASSERT_TRUE(g.press("closeCashBtn"));
  ASSERT_TRUE(g.press("launcherOfferBtn"));
  g.back();
  EXPECT_FALSE(g.visible("warningBox"));
  EXPECT_TRUE(g.visible("levelselection"));
  g.back();
  EXPECT_FALSE(g.visible("levelselection")) << "then the map";
  EXPECT_TRUE(g.active("bikeModel"));
  EXPECT_FALSE(Pending::levelSelectionActive);
  g.back();
  // The scene's name is read after one more frame, which gives the requested change time to take
  // effect.
  g.frames(1);
  EXPECT_EQ(g.engine.sceneName(), "mainMenu3");
}

TEST(Garage, TheBackKeyClosesTheNotEnoughCashPanelAndNothingElse) {
  Garage g;
  g.paintTab();
  // Blue costs $12,000, more than a new profile holds, so the buy button opens the panel.
  ASSERT_TRUE(g.press("blue"));
  ASSERT_TRUE(g.press("buyNowBtn"));
  ASSERT_TRUE(g.visible("insufficientCash"));
  g.back();
  EXPECT_FALSE(g.visible("insufficientCash"));
  EXPECT_TRUE(g.shop().purchasingCostume) << "the preview stays for the next Back";
  EXPECT_EQ(g.garage().bikeTexture, "heavyblue");
}

TEST(Garage, TheCashOfferPanelHoldsTheGarageButtons) {
  Garage g;
  ASSERT_TRUE(g.press("cashBundleBtn"));
  // Called directly, past the arrow button, so it is the garage's own check that must keep
  // bikeCount at 1.
  g.garage().nextBike();
  EXPECT_EQ(game::shared::bikeSelection::bikeCount, 1);
  g.back();
  EXPECT_FALSE(g.visible("cashBundlePanel"));
  EXPECT_FALSE(g.garage().bundlePanelActive);
}

TEST(Garage, TheNewRunOfTheGameOpensTheGarageOnTheHeavyBike) {
  {
    // The inner braces destroy this garage, left on the second bike, before the next one is built.
    Garage g;
    ASSERT_TRUE(g.press("arrowRight"));
    EXPECT_TRUE(g.active("harleyBike"));
  }
  Garage next; // class-level fields start afresh, as in a new run
  EXPECT_TRUE(next.active("heavyBike"));
  EXPECT_FALSE(next.active("harleyBike"));
  // This index counts from 0, unlike bikeCount, which is 1 for the same bike.
  EXPECT_EQ(next.garage().bike, 0);
}

TEST(Garage, TheCameraGlidesToTheViewpointItIsSentTo) {
  Garage g;
  SceneObject& camera = *g.engine.find("Main Camera");
  const Vec3 paint = g.engine.find("camPoint2")->transform().position();
  g.paintTab();
  g.frames(6);
  // Two bounds frame the glide: after 6 frames the camera must still be more than 0.2 away, and
  // after 96 in all within 0.01. A jump fails the first and a crawl the second.
  const float early = glm::length(camera.transform().position() - paint);
  EXPECT_GT(early, 0.2f) << "it glides, it does not jump";
  g.frames(90);
  EXPECT_LT(glm::length(camera.transform().position() - paint), 0.01f);
}

TEST(Garage, TheGarageComesBackOnItsLevelMapFromARace) {
  Garage g({}, 1);
  EXPECT_FALSE(g.visible("levelselection"));
  // Built on MenuScenes directly, because the Garage constructor sets bikeCount and has no
  // parameter for backToMode.
  MenuScenes fromRace(
      {.scene = "bikeSelectLevel 2", .classes = [] { game::shared::bikeSelection::backToMode = true; }});
  EXPECT_TRUE(fromRace.visible("levelselection"));
  EXPECT_FALSE(fromRace.active("bikeModel"));
  EXPECT_TRUE(Pending::levelSelectionActive);
}

} // namespace
} // namespace dr::test
