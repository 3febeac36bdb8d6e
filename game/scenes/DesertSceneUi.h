#pragma once
// The race scene's UI, built in the game's bold desert look: the race HUD (its own canvas, the
// "race UI" the start camera hides), the pause, statistics, game over, level complete, launcher,
// not-enough-cash, loading and victory panels, the revival screen with its ring and the helmet and
// timer offers, and the ad notice panels. Panels start hidden; the scene wires the buttons.

#include <cstdint>
#include <vector>

namespace dr {
class Engine;
class SceneObject;
class UiButton;
class UiImage;
class UiSlider;
class UiText;
} // namespace dr

namespace dr::game {

class SettingsPanel;

struct RaceUi {
  // --- The race HUD ---
  SceneObject* raceUi = nullptr; // canvas root
  SceneObject* gamePlayPanel = nullptr;
  UiButton* pauseBtn = nullptr;
  UiText* levelTxt = nullptr;
  UiText* gamePlayCoins = nullptr;
  UiText* noOfshield = nullptr;
  SceneObject* shieldBtn = nullptr;
  SceneObject* healthBarHud = nullptr; // carries the HUD component
  SceneObject* healthGroup = nullptr;
  UiSlider* healthSlider = nullptr;
  UiText* distanceText = nullptr;
  UiText* speedText = nullptr;
  SceneObject* progressLine = nullptr;
  SceneObject* timeCounterImg = nullptr;
  UiText* timeCounterTxt = nullptr;
  SceneObject* wheelingBtn = nullptr;
  SceneObject* carHitCounterImg = nullptr;
  SceneObject* timerBG = nullptr;
  UiImage* timerFG = nullptr;
  UiButton* slowMotionBtn = nullptr;
  SceneObject* tiltBtn = nullptr;
  SceneObject* touchBtn = nullptr;
  SceneObject* rightLeftControl = nullptr;
  UiButton* leftBtn = nullptr;
  UiButton* rightBtn = nullptr;
  SceneObject* warningImg = nullptr;
  std::vector<SceneObject*> levelWiseNotify;
  UiText* carHitText = nullptr; // target cars still to destroy

  // --- The weapons' HUD ---
  SceneObject* weaponCanvas = nullptr; // the two swings and the fire button
  UiButton* swingLeftBtn = nullptr;
  UiButton* swingRightBtn = nullptr;
  UiButton* fireBtn = nullptr;
  UiText* bullets = nullptr; // bullets or missiles left
  SceneObject* boostBG = nullptr;
  UiImage* boostFG = nullptr;
  UiButton* boostBtn = nullptr;
  UiButton* shieldButton = nullptr;
  SceneObject* outOfRangeLabel = nullptr;
  // The supply panels, each with its close button; the cash beside them.
  SceneObject* boostPanel = nullptr;
  SceneObject* ammoPanel = nullptr;
  SceneObject* shieldPanel = nullptr;
  SceneObject* missilePanel = nullptr;
  std::vector<UiButton*> bundleCloseBtns;
  // Each supply panel's refill offers: a video, or 500 cash for `amount`.
  struct SupplyOffer {
    UiButton* video = nullptr; // its object's name selects the video's reward
    UiButton* coin = nullptr;  // "boost_coin", "bullet_coin", ...
    int amount = 0;
  };
  std::vector<SupplyOffer> supplyOffers;
  SceneObject* cashBg = nullptr;
  UiText* totalCoinsText = nullptr;

  // --- Panels ---
  SceneObject* pausePanel = nullptr;
  UiButton* resumeBtn = nullptr;
  UiButton* restartBtn = nullptr;
  UiButton* menuBtn = nullptr;
  UiSlider* sensitivitySlider = nullptr; // tilt steering's sensitivity
  UiButton* settingsBtn = nullptr;       // opens the settings over the pause panel
  SettingsPanel* settings = nullptr;
  SceneObject* statsPanel = nullptr;
  UiText* distance = nullptr;
  UiText* enemyHit = nullptr;
  UiText* enemyHitCash = nullptr;
  UiText* DistanceCash = nullptr;
  UiText* coins = nullptr;
  UiText* coinCash = nullptr;
  UiText* score = nullptr;
  SceneObject* gameOverPanel = nullptr;
  UiButton* gameOverRestartBtn = nullptr;
  UiButton* gameOverMenuBtn = nullptr;
  SceneObject* levelCompletePanel = nullptr;
  UiButton* nextBtn = nullptr;
  UiButton* levelCompleteRestartBtn = nullptr;
  UiButton* levelCompleteMenuBtn = nullptr;
  SceneObject* warningBox = nullptr;
  UiButton* buyLauncherBtn = nullptr;
  UiButton* skipLauncherBtn = nullptr;
  SceneObject* notEnoughCash = nullptr;
  UiButton* notEnoughCashOkBtn = nullptr;
  SceneObject* loadingPanel = nullptr;
  SceneObject* victoryPanel = nullptr;

  // --- Revival ---
  SceneObject* canvas = nullptr; // the revival screen; the ring's parent
  UiImage* imageRefill = nullptr;
  UiText* Helmets = nullptr;
  UiImage* helmetIcon = nullptr;
  std::uint64_t helmetTexture = 0; // the helmet picture (none without a renderer)
  UiButton* reviveBtn = nullptr;
  SceneObject* bundlePanel = nullptr; // the helmet offer
  UiButton* closeBundleBtn = nullptr;
  SceneObject* timeSlowPanel = nullptr; // the timer offer
  UiButton* closeTimerBtn = nullptr;
  // The offers on the two panels: a rewarded video or 500 cash.
  UiButton* helmetVideoBtn = nullptr;
  UiButton* helmetCoinBtn = nullptr; // "helmet_coin"
  UiButton* timerVideoBtn = nullptr;
  UiButton* timerCoinBtn = nullptr; // "timer_coin"

  // --- Ads ---
  SceneObject* adShowPanel = nullptr;
  SceneObject* adShowPanelopen = nullptr;
};

RaceUi buildRaceUi(Engine& engine);

} // namespace dr::game
