// The menus' offers: rewarded videos paid once watched to the end, and cash offers at 500.

#include "game/rewards/rewardedVideo.h"
#include "game/rewards/searchInapp.h"

#include "tests/game/MenuScenes.h"

namespace dr::test {
namespace {

namespace keys = game::keys;

// An offer is chosen by a part of the button's name, not by the whole name, so renaming a button
// can change what it pays.
TEST(rewardedVideo, TheFirstPartOfTheNameThatMatchesChoosesTheOffer) {
  struct Case {
    const char* name;
    const char* key;
    int amount;
  };
  // "timeboostVideo" holds both "time" and "boost" but has to give timers, 3. The order in which
  // the parts are tried therefore matters.
  const Case cases[] = {{"ticketVideoBtn", "Tickets", 2}, {"cashVideoBtn", "cash", 300},
                        {"timeboostVideo", "timers", 3},  {"helmetVideo", "helmets", 2},
                        {"bulletsVideo", "ammos", 15},    {"missileVideo", "missile", 2}};
  for (const Case& c : cases) {
    const game::rewardedVideo::Offer* o = game::rewardedVideo::offerFor(c.name);
    // The assertion ends the test on a null offer, before the lines below read through the
    // pointer.
    ASSERT_NE(o, nullptr) << c.name;
    EXPECT_STREQ(o->key, c.key) << c.name;
    EXPECT_EQ(o->amount, c.amount) << c.name;
  }
  EXPECT_EQ(game::rewardedVideo::offerFor("nothing"), nullptr);
}

TEST(searchInapp, AVideoWatchedToTheEndPaysOnceAndOneClosedEarlyPaysNothing) {
  MenuScenes m;
  // A new profile may already hold tickets, so the checks compare against this reading instead of
  // a fixed number.
  const int tickets = m.store.getInt(keys::Tickets);
  ASSERT_TRUE(m.press("ticketBtn"));
  ASSERT_TRUE(m.press("ticketVideoBtn"));
  m.frames(3);
  EXPECT_EQ(m.store.getInt(keys::Tickets), tickets + 2);
  EXPECT_EQ(m.text("NoofTickets"), std::to_string(tickets + 2));
  // The reward flag is down again and nothing waits to be written, so the payment is both used up
  // and saved.
  EXPECT_FALSE(m.flag(keys::GetReward));
  EXPECT_EQ(m.store.pendingWriteCount(), 0u);

  m.ads.rewardedCompletes = false;
  ASSERT_TRUE(m.press("ticketVideoBtn"));
  m.frames(3);
  EXPECT_EQ(m.store.getInt(keys::Tickets), tickets + 2);
  // The second request shows that the early-closed video really ran; the unchanged balance is not
  // the result of a press that did nothing.
  EXPECT_EQ(m.ads.requests("rewarded"), 2);
}

TEST(searchInapp, NoVideoToShowGivesTheConnectionToastAndNoReward) {
  MenuScenes m({.ads = [](OfflineAdService& a) { a.rewardedAvailable = false; }});
  ASSERT_TRUE(m.press("cashBtn"));
  ASSERT_TRUE(m.press("cashVideoBtn"));
  m.frames(2);
  EXPECT_EQ(m.ui->toast(), "Connection Error");
  EXPECT_EQ(m.cash(), 0);
  // With no video available the press stops before a request is counted, and the toast is the
  // player's answer.
  EXPECT_EQ(m.ads.requests("rewarded"), 0);
}

TEST(searchInapp, ACashOfferNeedsFiveHundredAndAnUnknownOneDoesNothing) {
  struct Case {
    int cash;
    const char* button;
    const char* key;
    int cashAfter;
    int added;
  };
  // The price is 500 and the limit is inclusive: 499 is refused, 500 leaves 0, and 1200 leaves
  // 700. An unknown name keeps all 1200, although an amount of 15 is passed with it.
  const Case cases[] = {{499, "helmet_coin", "helmets", 499, 0},
                        {500, "helmet_coin", "helmets", 0, 2},
                        {1200, "bullet_coin", "ammos", 700, 15},
                        {1200, "gold_coin", "ammos", 1200, 0}};
  for (const Case& c : cases) {
    MenuScenes m({.profile = [&](SettingsStore& s) { s.setInt(keys::cash, c.cash); }});
    const int before = m.store.getInt(c.key);
    ASSERT_TRUE(m.press("itemOfferBtn"));
    // The unknown name goes straight to the handler, while the real offers are bought through
    // their buttons.
    if (std::string(c.button) == "gold_coin")
      m.the<game::searchInapp>().purchaseWithCoins(c.button, 15);
    else
      ASSERT_TRUE(m.press(c.button));
    EXPECT_EQ(m.cash(), c.cashAfter) << c.button << " with " << c.cash;
    EXPECT_EQ(m.store.getInt(c.key), before + c.added) << c.button << " with " << c.cash;
    EXPECT_EQ(m.store.pendingWriteCount(), 0u);
  }
}

TEST(searchInapp, AHelmetVideoInTheMenuOnlyAddsHelmets) {
  MenuScenes m;
  ASSERT_TRUE(m.press("itemOfferBtn"));
  ASSERT_TRUE(m.press("freeItemBtn"));
  ASSERT_TRUE(m.press("helmetVideo"));
  m.frames(2);
  // The video adds 2 to the 3 helmets of a new profile. The scene check below guards against the
  // menu starting a race or a revival on this offer.
  EXPECT_EQ(m.store.getInt(keys::helmets), 5);
  EXPECT_EQ(m.engine.sceneName(), "mainMenu3");
}

} // namespace
} // namespace dr::test
