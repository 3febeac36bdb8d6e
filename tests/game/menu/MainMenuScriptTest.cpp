// The main menu: a new profile's stocks, the panels, the toggles, Play, exit, the ad placements and
// the menu driven by keys alone.

#include "game/menu/MainMenuScript.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "tests/game/MenuScenes.h"

namespace dr::test {
namespace {

using game::MainMenuScript;
namespace keys = game::keys;

TEST(MainMenuScript, ANewProfileIsSeededAndAnOldOneNeverOverwritten) {
  struct Case {
    const char* key;
    int fresh;
  };
  // Used for both profiles: as the expected stock of the new one, and as the list of keys set to 0
  // in the old one.
  const Case cases[] = {{keys::Tickets, 1}, {keys::shields, 3}, {keys::helmets, 3},
                        {keys::boosts, 3},  {keys::timers, 3},  {keys::ammos, 5}};
  MenuScenes fresh;
  for (const Case& c : cases) EXPECT_EQ(fresh.store.getInt(c.key), c.fresh) << c.key;
  EXPECT_FALSE(fresh.store.hasKey(keys::cash)) << "a new player has no wallet key, and 0 cash";
  EXPECT_EQ(fresh.text("cashText"), "0");
  EXPECT_EQ(fresh.text("NoofTickets"), "1");

  MenuScenes old({.profile = [&](SettingsStore& s) {
    // A stored 0 is the telling case: a player who has used everything up must not be refilled, so
    // seeding has to depend on the key being absent and not on its value.
    for (const Case& c : cases) s.setInt(c.key, 0);
    s.setInt(keys::cash, 1234);
  }});
  for (const Case& c : cases) EXPECT_EQ(old.store.getInt(c.key), 0) << c.key;
  EXPECT_EQ(old.text("cashText"), "1234");
  EXPECT_EQ(old.text("NoofTickets"), "0");
}

TEST(MainMenuScript, PlayLeadsToTheGarageOnceAfterOnePointFourSecondsOfRealTime) {
  MenuScenes m;
  m.engine.time().setScale(0.0f); // real time runs on
  ASSERT_TRUE(m.press("playBtn"));
  EXPECT_TRUE(m.visible("progressPanel"));
  EXPECT_TRUE(m.press("playBtn")) << "the button still takes the tap";
  // With this flag true the garage would open on its map, which is how the level map's tests get
  // there.
  EXPECT_FALSE(game::shared::bikeSelection::backToMode);
  const auto loads = m.engine.sceneLoadCount();
  // 1.35 s falls just short of the 1.4 s delay; the 0.1 s further down brings it to 1.45 s and
  // past it.
  m.seconds(1.35f);
  EXPECT_EQ(m.engine.sceneName(), "mainMenu3");
  // The toggles still work until the load is issued.
  m.the<MainMenuScript>().soundFtn();
  EXPECT_EQ(m.store.getInt(keys::SoundOff), 1);
  m.seconds(0.1f);
  EXPECT_EQ(m.engine.sceneName(), "bikeSelectLevel 2");
  EXPECT_EQ(m.engine.sceneLoadCount(), loads + 1) << "one load for two presses";
  // Time enough for a second delayed load, had the second press started its own.
  m.seconds(2.0f);
  EXPECT_EQ(m.engine.sceneLoadCount(), loads + 1);
}

TEST(MainMenuScript, TheTogglesWriteTheSettingsAndShowTheirState) {
  // The stored settings are inverted: 1 in MusicOff means silence, so `musicBool` comes up false.
  MenuScenes m({.profile = [](SettingsStore& s) { s.setInt(keys::MusicOff, 1); }});
  SoundEmitter* music = m.engine.find("BgMusic")->get<SoundEmitter>();
  EXPECT_FALSE(m.the<MainMenuScript>().musicBool);
  EXPECT_FALSE(music->source().isPlaying());
  ASSERT_TRUE(m.press("settingBtn"));
  EXPECT_EQ(m.ads.requests("mrec"), 1) << "the medium rectangle comes with the settings";
  EXPECT_EQ(m.text("soundBG"), "SOUND: ON");
  EXPECT_EQ(m.text("musicBG"), "MUSIC: OFF");
  ASSERT_TRUE(m.press("soundBG"));
  ASSERT_TRUE(m.press("musicBG"));
  EXPECT_EQ(m.store.getInt(keys::SoundOff), 1);
  EXPECT_EQ(m.store.getInt(keys::MusicOff), 0);
  EXPECT_EQ(m.text("soundBG"), "SOUND: OFF");
  EXPECT_EQ(m.text("musicBG"), "MUSIC: ON");
  // The music was never playing in this scene until now, so the toggle must be able to start it
  // and not just resume it.
  EXPECT_TRUE(music->source().isPlaying());
  ASSERT_TRUE(m.press("musicBG"));
  // Switching off pauses the source, which keeps its position.
  EXPECT_TRUE(music->source().isPaused());
  ASSERT_TRUE(m.press("closeSettingBtn"));
  EXPECT_FALSE(m.visible("settingPanel"));
  EXPECT_EQ(m.ads.requests("hideMrec"), 1);
}

TEST(MainMenuScript, EveryPanelOpensAndClosesWithItsButtons) {
  struct Case {
    const char* open;
    const char* panel;
    const char* close;
  };
  const Case cases[] = {
      {"dailySpinBtn", "spinPanel", "closeSpinBtn"},
      {"dailyBonusBtn", "dailyBonusPanel", "closeBonusBtn"},
      {"cashBtn", "cashBundlePanel", "closeCashBtn"},
      {"ticketBtn", "ticketStore", "closeTicketBtn"},
      {"itemOfferBtn", "itemOfferPanel", "closeItemBtn"},
      {"exitBtn", "quitPanel", "noExitBtn"},
      {"settingBtn", "settingPanel", "closeSettingBtn"},
  };
  for (const Case& c : cases) {
    // A new scene for each row, so a panel left open by one can't affect the next.
    MenuScenes m;
    ASSERT_TRUE(m.press(c.open)) << c.open;
    EXPECT_TRUE(m.visible(c.panel)) << c.panel;
    ASSERT_TRUE(m.press(c.close)) << c.close;
    EXPECT_FALSE(m.visible(c.panel)) << c.panel;
    // Holds for the spin panel too, which hides the button bar while it is open.
    EXPECT_TRUE(m.visible("buttonPanel")) << c.panel;
  }
  MenuScenes m;
  ASSERT_TRUE(m.press("dailySpinBtn"));
  EXPECT_FALSE(m.visible("buttonPanel")) << "the spin panel replaces the button bar";
  EXPECT_TRUE(m.visible("bottomBarPanel"));
  EXPECT_TRUE(m.press("spinBtn")) << "the wheel spins for the ticket";
  // A new profile owns one ticket, and the spin takes it: 1 - 1 = 0.
  EXPECT_EQ(m.store.getInt(keys::Tickets), 0);
  ASSERT_TRUE(m.press("closeSpinBtn"));
  EXPECT_FALSE(m.visible("bottomBarPanel"));
  ASSERT_TRUE(m.press("settingBtn"));
  ASSERT_TRUE(m.press("helpBtn"));
  EXPECT_TRUE(m.visible("helpScreenPanel"));
  ASSERT_TRUE(m.press("closeHelpBtn"));
  EXPECT_FALSE(m.visible("helpScreenPanel"));
  EXPECT_FALSE(m.visible("settingPanel")) << "closing help closes the settings too";
}

TEST(MainMenuScript, TheItemOfferTabsSwapPanelColourAndFooter) {
  MenuScenes m;
  ASSERT_TRUE(m.press("itemOfferBtn"));
  MainMenuScript& menu = m.the<MainMenuScript>();
  EXPECT_TRUE(m.visible("paidItemPanel"));
  EXPECT_FALSE(m.visible("freeItemPanel"));
  ASSERT_TRUE(m.press("freeItemBtn"));
  EXPECT_TRUE(m.visible("freeItemPanel"));
  EXPECT_FALSE(m.visible("paidItemPanel"));
  // The chosen tab takes the selected colour and the other goes back to white, Vec4(1.0f). The
  // footers below swap in the same way.
  EXPECT_EQ(menu.freeText->style().colour, menu.selectedColor);
  EXPECT_EQ(menu.paidText->style().colour, Vec4(1.0f));
  EXPECT_EQ(menu.freeFooter->colour(), menu.selectedFooter.colour);
  EXPECT_EQ(menu.paidFooter->colour(), menu.normalFooter.colour);
}

TEST(MainMenuScript, TheTicketCheckAndTheTicketStore) {
  // Only 0 counts as insufficient; a single ticket is enough.
  for (int tickets : {0, 1, 3}) {
    MenuScenes m({.profile = [tickets](SettingsStore& s) { s.setInt(keys::Tickets, tickets); }});
    MainMenuScript& menu = m.the<MainMenuScript>();
    menu.insufficientTicketFtn();
    EXPECT_EQ(m.visible("insufficientTicketPanel"), tickets == 0) << tickets;
    EXPECT_EQ(MainMenuScript::insufficientTicket, tickets == 0) << tickets;
  }
  MenuScenes m({.profile = [](SettingsStore& s) { s.setInt(keys::Tickets, 0); }});
  m.the<MainMenuScript>().insufficientTicketFtn();
  // Set by hand to imitate a wheel in the middle of its payout. It is a static, so it is put back
  // to false before the second press.
  MainMenuScript::bonusGiven = true;
  // The press itself succeeds, since the button is there to take it; the handler is what declines
  // to open the store.
  EXPECT_TRUE(m.press("getTicketsBtn"));
  EXPECT_FALSE(m.visible("ticketStore")) << "not while the wheel pays out";
  MainMenuScript::bonusGiven = false;
  EXPECT_TRUE(m.press("getTicketsBtn"));
  EXPECT_TRUE(m.visible("ticketStore"));
  EXPECT_FALSE(m.visible("insufficientTicketPanel"));
  // Opening the store also clears the flag that the ticket check raised.
  EXPECT_FALSE(MainMenuScript::insufficientTicket);
}

TEST(MainMenuScript, ExitAsksFirstAndYesReallyQuits) {
  MenuScenes m;
  ASSERT_TRUE(m.press("exitBtn"));
  EXPECT_FALSE(m.engine.quitRequested());
  ASSERT_TRUE(m.press("noExitBtn"));
  EXPECT_FALSE(m.engine.quitRequested());
  ASSERT_TRUE(m.press("exitBtn"));
  ASSERT_TRUE(m.press("yesExitBtn"));
  // Only a request is recorded, so the test can go on and read it.
  EXPECT_TRUE(m.engine.quitRequested());
}

TEST(MainMenuScript, TheFirstVisitAppOpenAdIsAskedForOncePerProcess) {
  MenuScenes m;
  EXPECT_FALSE(MainMenuScript::openAdsCall);
  EXPECT_EQ(m.ads.requests("appOpen"), 0) << "none available yet: it keeps looking every 0.4 s";
  m.seconds(1.0f);
  m.ads.appOpenAvailable = true;
  // Longer than one 0.4 s interval, so at least one look falls after the ad became available.
  m.seconds(0.5f);
  EXPECT_EQ(m.ads.requests("appOpen"), 1);
  m.seconds(2.0f);
  EXPECT_EQ(m.ads.requests("appOpen"), 1) << "found once, it stops looking";
  // A round trip through the garage starts the menu a second time. An ad is still available, so
  // the unchanged count comes from the static flag and not from a lack of ads.
  m.engine.loadScene("bikeSelectLevel 2");
  m.engine.loadScene("mainMenu3");
  m.seconds(2.0f);
  EXPECT_EQ(m.ads.requests("appOpen"), 1) << "coming back from the garage shows none";
}

TEST(MainMenuScript, ComingBackToTheForegroundShowsTheAppOpenAdUnlessAFullScreenAdJustShowed) {
  struct Case {
    const char* what;
    std::function<void(MenuScenes&)> before;
    int shown;
  };
  const Case cases[] = {
      {"plain return", [](MenuScenes&) {}, 1},
      {"the splash flag still up", [](MenuScenes&) { game::shared::splash::splashInter = true; }, 0},
      {"a rewarded video 10 s ago", [](MenuScenes&) { game::shared::AdMediation::rewardonce = true; }, 0},
  };
  for (const Case& c : cases) {
    // False marks the first visit's ad as already dealt with, so its search can't add to the count
    // and a request can come only from the return.
    MenuScenes m({.classes = [] { game::shared::MainMenuScript::openAdsCall = false; }});
    m.seconds(2.1f); // the splash flag clears 2 s after the menu starts
    m.ads.appOpenAvailable = true;
    // Has to run after the wait: a splash flag raised earlier would be cleared again at 2 s.
    c.before(m);
    // The pair stands for one trip to the background and back.
    m.engine.sendAppPause(true);
    m.engine.sendAppPause(false);
    EXPECT_EQ(m.ads.requests("appOpen"), c.shown) << c.what;
  }
}

TEST(MainMenuScript, AtMostThreeBannersTwoSecondsApartAndNoneOverOneOnScreen) {
  MenuScenes m;
  EXPECT_EQ(m.ads.requests("banner"), 1);
  m.seconds(1.9f);
  EXPECT_EQ(m.ads.requests("banner"), 1);
  m.seconds(0.2f);
  EXPECT_EQ(m.ads.requests("banner"), 2);
  // 8.1 s in all. At one every 2 s, requests at 0, 2, 4, 6 and 8 s would make five, so the count
  // of 3 shows the cap.
  m.seconds(6.0f);
  EXPECT_EQ(m.ads.requests("banner"), 3);

  MenuScenes shown({.ads = [](OfflineAdService& a) { a.showsBanners = true; }});
  // Without a banner on screen, 5 s would bring three requests, at 0, 2 and 4 s.
  shown.seconds(5.0f);
  EXPECT_EQ(shown.ads.requests("banner"), 1) << "the first one stays on screen";
}

TEST(MainMenuScript, TheMenuByKeysAlone) {
  MenuScenes m;
  // The first key press only brings up the focus ring on Play; it doesn't move past it.
  m.key(Key::Down);
  EXPECT_TRUE(m.ui->focus().ringShown());
  EXPECT_EQ(m.focused(), "playBtn");
  m.key(Key::Escape);
  EXPECT_TRUE(m.visible("quitPanel")) << "the Back key asks to leave";
  // Focus lands on the button that stays in the game, so a hasty Enter doesn't quit.
  EXPECT_EQ(m.focused(), "noExitBtn");
  m.key(Key::Escape);
  EXPECT_FALSE(m.visible("quitPanel"));
  // Closing a panel returns the focus to where it was before the panel opened.
  EXPECT_EQ(m.focused(), "playBtn");
  m.key(Key::Down); // to the daily spin
  EXPECT_EQ(m.focused(), "dailySpinBtn");
  m.key(Key::Down);
  m.key(Key::Down); // offers
  EXPECT_EQ(m.focused(), "itemOfferBtn");
  m.key(Key::Enter);
  EXPECT_TRUE(m.visible("itemOfferPanel"));
  // Moves from the paid tab to the free one; the key after it presses that tab.
  m.key(Key::Right);
  m.key(Key::Space); // a gamepad's A
  EXPECT_TRUE(m.visible("freeItemPanel"));
  m.key(Key::Escape);
  EXPECT_FALSE(m.visible("itemOfferPanel"));
  // Three Ups undo the three Downs that led from Play to the offers button, which has the focus
  // again after the panel closed.
  m.key(Key::Up);
  m.key(Key::Up);
  m.key(Key::Up);
  EXPECT_EQ(m.focused(), "playBtn");
  m.key(Key::Enter);
  m.seconds(1.5f);
  EXPECT_EQ(m.engine.sceneName(), "bikeSelectLevel 2");
}

} // namespace
} // namespace dr::test
