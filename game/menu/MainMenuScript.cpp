/*
 * Drives the main menu through button operations, delayed calls and routines that wait in real
 * seconds. onCreate seeds the stocks, and onStart brings the flags, icons and music into line with
 * the settings store. A typical button method plays the click, switches a panel and keeps a
 * matching flag, so panel and flag must change together. The sound and music toggles write the
 * store at once, because the click and the music take their settings from there and not from the
 * flags held here.
 */
#include "game/menu/MainMenuScript.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/SideBannerAds.h"
#include "game/ads/StoreLink.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/menu/MenuAudio.h"
#include "game/menu/Shown.h"

namespace dr::game {

namespace {

SoundEmitter* musicOf(SceneObject* o) { return o ? o->get<SoundEmitter>() : nullptr; }

} // namespace

void MainMenuScript::inspect(Inspector& in) {
  DR_FIELD(in, soundBool);
  DR_FIELD(in, musicBool);
  DR_FIELD(in, playClicked);
  DR_FIELD(in, loadingbar);
  DR_FIELD(in, levelname);
  DR_FIELD(in, ticketStoreActive);
  DR_FIELD(in, helpbool);
  DR_FIELD(in, mainSceen);
  DR_FIELD(in, settingPanelActive);
  DR_FIELD(in, moreActive);
  DR_FIELD(in, dailyBonusActive);
  DR_FIELD(in, bannercounter);
  DR_FIELD(in, lastLink);
  DR_OPERATION(in, playFtn);
  DR_OPERATION(in, SettingBtn);
  DR_OPERATION(in, HideSetting);
  DR_OPERATION(in, helpFtn);
  DR_OPERATION(in, closehelpFtn);
  DR_OPERATION(in, soundFtn);
  DR_OPERATION(in, musicFtn);
  DR_OPERATION(in, DailySpinBtn);
  DR_OPERATION(in, CloseDailySpinPanel);
  DR_OPERATION(in, DailyBonusPanelBtn);
  DR_OPERATION(in, CashPanelBtn);
  DR_OPERATION(in, ExitPanelBtn);
  DR_OPERATION(in, YesExitBtn);
  DR_OPERATION(in, CloseBundlePanelAllBtn);
  DR_OPERATION(in, itemOfferFtn);
  DR_OPERATION(in, closeItemOfferFtn);
  DR_OPERATION(in, paidItemFtn);
  DR_OPERATION(in, freeItemFtn);
  DR_OPERATION(in, ticketStoreFtn);
  DR_OPERATION(in, closeticketStoreFtn);
  DR_OPERATION(in, closeInsufficientTicketFtn);
  DR_OPERATION(in, insufficientTicketFtn);
  DR_OPERATION_ARG(in, OpenLinkFunc);
}

void MainMenuScript::onCreate() {
  if (SettingsStore* store = engine().services().store) {
    seedMainMenuStocks(*store);
    store->save();
  }
  mainSceen = true;
}

void MainMenuScript::onStart() {
  Instance = this;
  engine().time().setScale(1.0f);
  ticketStoreActive = moreActive = settingPanelActive = false;
  bonusGiven = false;
  showCash();

  // The `game::` prefix is needed here and at soundOff below: within the class these names are
  // sprite fields, which hide the functions.
  if (game::musicOff(engine())) {
    musicBool = false;
    if (SoundEmitter* m = musicOf(BgMusic)) m->source().pause();
    showSprite(musicBG, musicOff);
  } else {
    musicBool = true;
    showSprite(musicBG, musicOn);
    followMusicSetting(engine(), musicOf(BgMusic));
  }
  soundBool = !game::soundOff(engine());
  showSprite(soundBG, soundBool ? soundOn : soundOff);
  // Full volume whatever the sound setting; playEffect() does the muting, effect by effect.
  game::setListenerVolume(engine(), 1.0f);
  helpbool = false;

  // `openAdsCall` is a class-level field, so the cleared value carries over to the next menu. It
  // can be cleared at once, because ShowAppOpeneAds() repeats itself until an ad is ready.
  if (openAdsCall) {
    ShowAppOpeneAds();
    openAdsCall = false;
  }
  callAfter("Invokesplasinter", kSplashFlagDelay, [this] { Invokesplasinter(); });
  startRoutine(ShowBanner());
}

void MainMenuScript::onDestroy() {
  // A newer menu may have published itself by now, and its pointer must stay.
  if (Instance == this) Instance = nullptr;
}

// Read again each frame, so a balance changed elsewhere in the store shows without a call to the
// menu.
void MainMenuScript::onFrame() { showCash(); }

void MainMenuScript::showCash() {
  const SettingsStore* store = engine().services().store;
  if (!store) return;
  if (cashText) cashText->setText(std::to_string(store->getInt(keys::cash)));
  if (NoofTickets) NoofTickets->setText(std::to_string(store->getInt(keys::Tickets)));
}

void MainMenuScript::ShowAppOpeneAds() {
  if (AdMediation::appOpenAvailable(engine())) {
    AdMediation::showAppOpen(engine());
    return;
  }
  // Tries again every 0.4 s with no limit; the chain ends once an ad is available and shown.
  callAfter("ShowAppOpeneAds", kAppOpenRetry, [this] { ShowAppOpeneAds(); });
}

void MainMenuScript::Invokesplasinter() { shared::splash::splashInter = false; }

Routine MainMenuScript::ShowBanner() {
  for (int pass = 0; pass < kBannerPasses; ++pass) {
    // The counter starts at 0, so `<= 2` allows three banners. A pass that finds one still on
    // screen adds none, and its turn is not made up later.
    if (bannercounter <= 2 && !AdMediation::bannerOnScreen(engine())) {
      AdMediation::showBanner(engine(), BannerPosition::TopRight, "Banner");
      ++bannercounter;
    }
    co_await WaitRealSeconds{kBannerInterval};
  }
}

void MainMenuScript::onAppPause(bool paused) {
  if (!paused) AdShowInterstitial::returnedToForeground(engine());
}

// --- Play ---

void MainMenuScript::playFtn() {
  // Nothing in this class clears the flag, so a second tap during the 1.4 s wait starts no second
  // load.
  if (playClicked) return;
  playClicked = true;
  // With this cleared, BackFromMenu leaves the garage on the model stand and does not switch to
  // the level map.
  shared::bikeSelection::backToMode = false;
  shared::storeBtnHandlers::levelSelectionActive = false;
  BtnClickSound();
  show(progressPanel, true);
  startRoutine(loadGarage());
}

Routine MainMenuScript::loadGarage() {
  co_await WaitRealSeconds{kPlayDelay};
  engine().loadScene(kGarageScene);
  loadingbar = true;
  levelname = kGarageScene;
}

// --- Panels ---

void MainMenuScript::SettingBtn() {
  BtnClickSound();
  show(settingPanel, true);
  settingPanelActive = true;
  SideBannerAds::showMediumRectangle(engine());
}

void MainMenuScript::HideSetting() {
  show(settingPanel, false);
  settingPanelActive = false;
}

void MainMenuScript::helpFtn() {
  BtnClickSound();
  helpbool = true;
  mainSceen = false;
  show(helpScreenPanel, true);
}

void MainMenuScript::closehelpFtn() {
  BtnClickSound();
  helpbool = false;
  mainSceen = true;
  show(helpScreenPanel, false);
  // Help is opened from the settings, so closing it closes them too and returns to the main
  // screen.
  show(settingPanel, false);
  settingPanelActive = false;
}

void MainMenuScript::soundFtn() {
  if (loadingbar) return;
  // Played before the flip, so the click follows the old setting: heard when switching off, silent
  // when switching on.
  BtnClickSound();
  soundBool = !soundBool;
  showSprite(soundBG, soundBool ? soundOn : soundOff);
  if (SettingsStore* store = engine().services().store) {
    store->setInt(keys::SoundOff, soundBool ? 0 : 1);
    store->save();
  }
}

void MainMenuScript::musicFtn() {
  if (loadingbar) return;
  BtnClickSound();
  musicBool = !musicBool;
  SettingsStore* store = engine().services().store;
  // Must precede followMusicSetting(), which reads `MusicOff` from the store: the other way round,
  // switching on would still find 1 there and pause the music.
  if (store) store->setInt(keys::MusicOff, musicBool ? 0 : 1);
  if (musicBool) {
    followMusicSetting(engine(), musicOf(BgMusic));
    showSprite(musicBG, musicOn);
  } else {
    if (SoundEmitter* m = musicOf(BgMusic)) m->source().pause();
    showSprite(musicBG, musicOff);
  }
  if (store) store->save();
}

void MainMenuScript::DailySpinBtn() {
  BtnClickSound();
  show(spinPanel, true);
  show(bottomBarPanel, true);
  show(buttonPanel, false);
}

void MainMenuScript::CloseDailySpinPanel() {
  BtnClickSound();
  show(spinPanel, false);
  show(bottomBarPanel, false);
  show(buttonPanel, true);
}

void MainMenuScript::DailyBonusPanelBtn() {
  BtnClickSound();
  show(dailyBonusPanel, true);
  dailyBonusActive = true;
}

void MainMenuScript::CashPanelBtn() {
  BtnClickSound();
  show(cashBundlePanel, true);
}

void MainMenuScript::ExitPanelBtn() {
  BtnClickSound();
  show(quitPanel, true);
}

void MainMenuScript::YesExitBtn() {
  BtnClickSound();
  // Everything the menu wrote is saved already; the loop saves once more on the way out.
  engine().requestQuit();
}

void MainMenuScript::CloseBundlePanelAllBtn() {
  BtnClickSound();
  // Closes all seven whichever is open, so one handler can serve the close button of any of them.
  for (SceneObject* p :
       {spinPanel, bottomBarPanel, dailyBonusPanel, cashBundlePanel, quitPanel, settingPanel, ticketStore})
    show(p, false);
  settingPanelActive = dailyBonusActive = ticketStoreActive = false;
  show(buttonPanel, true);
  SideBannerAds::hideMediumRectangle(engine());
}

void MainMenuScript::itemOfferFtn() {
  BtnClickSound();
  show(itemOfferPanel, true);
  moreActive = true;
  paidItemFtn();
}

void MainMenuScript::closeItemOfferFtn() {
  BtnClickSound();
  show(itemOfferPanel, false);
  moreActive = false;
}

void MainMenuScript::paidItemFtn() { chooseTab(true); }
void MainMenuScript::freeItemFtn() { chooseTab(false); }

// One flag sets both tabs, so exactly one panel is chosen: `paid` true gives the paid tab the tint
// and `selectedFooter`, the free tab white and `normalFooter`.
void MainMenuScript::chooseTab(bool paid) {
  show(paidItemPanel, paid);
  show(freeItemPanel, !paid);
  const Vec4 white{1.0f};
  if (paidText) paidText->setColour(paid ? selectedColor : white);
  if (freeText) freeText->setColour(paid ? white : selectedColor);
  showSprite(paidFooter, paid ? selectedFooter : normalFooter);
  showSprite(freeFooter, paid ? normalFooter : selectedFooter);
}

void MainMenuScript::ticketStoreFtn() {
  BtnClickSound();
  // onStart clears `bonusGiven`, so once set it keeps the store shut until a menu starts anew; the
  // click still sounds.
  if (bonusGiven) return;
  show(ticketStore, true);
  ticketStoreActive = true;
  show(insufficientTicketPanel, false);
  insufficientTicket = false;
}

void MainMenuScript::closeticketStoreFtn() {
  engine().time().setScale(1.0f);
  BtnClickSound();
  if (soundBool) game::setListenerVolume(engine(), 1.0f);
  show(ticketStore, false);
  ticketStoreActive = false;
}

void MainMenuScript::closeInsufficientTicketFtn() {
  BtnClickSound();
  show(insufficientTicketPanel, false);
  insufficientTicket = false;
}

void MainMenuScript::insufficientTicketFtn() {
  BtnClickSound();
  const SettingsStore* store = engine().services().store;
  if (store && store->getInt(keys::Tickets) <= 0) {
    show(insufficientTicketPanel, true);
    insufficientTicket = true;
  }
}

void MainMenuScript::OpenLinkFunc(const std::string& linkURL) {
  BtnClickSound();
  startRoutine(openLink(linkURL));
}

// `url` is taken by value: the routine goes on after OpenLinkFunc() has returned, when a reference
// to its argument could be dangling.
Routine MainMenuScript::openLink(std::string url) {
  co_await WaitRealSeconds{kLinkDelay};
  lastLink = url;
  StoreLink::open(engine(), url);
}

void MainMenuScript::BtnClickSound() { playEffect(engine(), audioSource, clickSound); }

} // namespace dr::game
