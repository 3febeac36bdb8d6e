#pragma once
// The main menu of "mainMenu3": it seeds a new profile's stocks, shows the cash and ticket balances,
// opens and closes the menu's panels (settings with the sound and music toggles, help, spin, login
// bonus, cash offers, ticket store, the no-ticket notice, the item offers with their two tabs, exit
// with confirmation), leads on to "bikeSelectLevel 2" 1.4 s of real time after Play, and places the
// menu's ads: the app-open ad on the first visit of the process, up to three top-right banners, the
// medium rectangle with the settings panel, and the app-open ad when the game comes back to the
// foreground. One per menu scene, published as `Instance`. The scene supplies the references.
// Class-level fields: in shared::MainMenuScript (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RaceState.h"
#include "game/menu/UiSprite.h"

#include <string>

namespace dr {
class SoundEmitter;
class UiImage;
class UiText;
} // namespace dr

namespace dr::game {

class MainMenuScript : public Component, public shared::MainMenuScript {
public:
  static inline MainMenuScript* Instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    shared::MainMenuScript::describeClass(c);
    c.onReset([] { Instance = nullptr; });
  }

  static constexpr const char* kGarageScene = "bikeSelectLevel 2";
  static constexpr float kPlayDelay = 1.4f;       // real seconds from Play to the garage
  static constexpr float kSplashFlagDelay = 2.0f; // until the splash flag is cleared
  static constexpr float kAppOpenRetry = 0.4f;    // between looks for a first-visit app-open ad
  static constexpr float kBannerInterval = 2.0f;  // real seconds between banner passes
  static constexpr int kBannerPasses = 3;
  static constexpr float kLinkDelay = 0.4f; // real seconds from the click to opening a link

  DR_COMPONENT_NAME(MainMenuScript)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  SceneObject* buttonPanel = nullptr;
  SceneObject* bottomBarPanel = nullptr;
  SceneObject* spinPanel = nullptr;
  SceneObject* dailyBonusPanel = nullptr;
  SceneObject* settingPanel = nullptr;
  SceneObject* helpScreenPanel = nullptr;
  SceneObject* quitPanel = nullptr;
  SceneObject* cashBundlePanel = nullptr;
  SceneObject* ticketStore = nullptr;
  SceneObject* insufficientTicketPanel = nullptr;
  SceneObject* itemOfferPanel = nullptr; // holds the two tabs below
  SceneObject* paidItemPanel = nullptr;
  SceneObject* freeItemPanel = nullptr;
  UiText* paidText = nullptr;
  UiText* freeText = nullptr;
  UiImage* paidFooter = nullptr;
  UiImage* freeFooter = nullptr;
  UiSprite selectedFooter;
  UiSprite normalFooter;
  Vec4 selectedColor{1.0f, 0.8f, 0.2f, 1.0f};
  SceneObject* progressPanel = nullptr;
  UiText* cashText = nullptr;
  UiText* NoofTickets = nullptr;
  UiImage* soundBG = nullptr;
  UiImage* musicBG = nullptr;
  UiSprite soundOn, soundOff, musicOn, musicOff;
  SceneObject* BgMusic = nullptr;      // carries the menu music's SoundEmitter
  SoundEmitter* audioSource = nullptr; // the menu's own source, for the click
  std::string clickSound = "click";

  // --- State ---
  bool soundBool = true;
  bool musicBool = false;
  bool playClicked = false;
  bool loadingbar = false; // the garage load was issued; the toggles are ignored from then on
  std::string levelname;
  bool ticketStoreActive = false;
  bool helpbool = false;
  bool mainSceen = true;
  bool settingPanelActive = false;
  bool moreActive = false;
  bool dailyBonusActive = false;
  int bannercounter = 0;
  std::string lastLink; // the last link asked for, for scripts (no browser on this platform layer)

  // --- Button operations ---
  void playFtn();
  void SettingBtn();
  void HideSetting();
  void helpFtn(); // opens the help screen (from the settings panel)
  void closehelpFtn();
  void soundFtn();
  void musicFtn();
  void DailySpinBtn();
  void CloseDailySpinPanel();
  void DailyBonusPanelBtn();
  void CashPanelBtn();
  void ExitPanelBtn();
  void YesExitBtn();
  void CloseBundlePanelAllBtn();
  void itemOfferFtn(); // opens the item offers on the paid tab
  void closeItemOfferFtn();
  void paidItemFtn();
  void freeItemFtn();
  void ticketStoreFtn();
  void closeticketStoreFtn();
  void closeInsufficientTicketFtn();
  void OpenLinkFunc(const std::string& linkURL);

  // --- Called by other parts ---
  void insufficientTicketFtn();
  void BtnClickSound();
  void ShowAppOpeneAds();
  void Invokesplasinter();

protected:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;
  void onAppPause(bool paused) override;

private:
  Routine loadGarage();
  Routine ShowBanner();
  Routine openLink(std::string url);
  void chooseTab(bool paid);
  void showCash();
};

} // namespace dr::game
