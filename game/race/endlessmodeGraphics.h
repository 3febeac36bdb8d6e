#pragma once
// The race controller of the scene "desert": it starts the race state machine (`gameMode`, see
// GameMode.h), answers pause, resume, restart, menu and next level and the Back key, ends the race
// as game over or level complete, pays the race into the wallet (see RaceWallet), unlocks the next
// level, fills the statistics panel, offers the missile launcher after a lost level 8, opens the
// revival screen and asks for the ad placements of the race. One per race scene, published as
// `instance`. The scene supplies every reference below.
// Class-level fields: in shared::endlessmodeGraphics (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"
#include "game/race/RaceWallet.h"

#include <string>

namespace dr {
class SoundEmitter;
class UiText;
} // namespace dr

namespace dr::game {

class PhycamViews;
class weaponAI;

class endlessmodeGraphics : public Component, public shared::endlessmodeGraphics, public RaceControl {
public:
  static inline endlessmodeGraphics* instance = nullptr;

  static void describeClass(ClassFieldInspector& c) {
    shared::endlessmodeGraphics::describeClass(c);
    c.onReset([] { instance = nullptr; });
  }

  static constexpr int kMissileLauncherPrice = 70000;
  static constexpr const char* kMenuScene = "bikeSelectLevel 2";

  // Distance cash for a forward position z: (z + 900) / 1000 × 500 in single precision, rounded to
  // the nearest integer, halves to even.
  static int distanceCashAt(float z);
  // (z + 900) / 1000 rounded to two decimals, halves to even, and " Km": "1.25 Km".
  static std::string distanceTextAt(float z);

  DR_COMPONENT_NAME(endlessmodeGraphics)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  SceneObject* statsPanel = nullptr;
  UiText* coins = nullptr;
  UiText* coinCash = nullptr;
  UiText* gamePlayCoins = nullptr; // HUD coin counter
  UiText* noOfshield = nullptr;    // HUD shield counter (shield levels)
  UiText* score = nullptr;
  UiText* distance = nullptr;
  UiText* enemyHit = nullptr;
  UiText* enemyHitCash = nullptr;
  UiText* DistanceCash = nullptr;
  SceneObject* canvas = nullptr; // the revival canvas
  SceneObject* pausePanel = nullptr;
  SceneObject* gamePlayPanel = nullptr;
  SceneObject* levelCompletePanel = nullptr;
  SceneObject* gameOverPanel = nullptr;
  SceneObject* warningBox = nullptr; // the missile-launcher offer
  SceneObject* notEnoughCash = nullptr;
  SceneObject* loadingPanel = nullptr; // optional
  SceneObject* shieldBtn = nullptr;
  PhycamViews* timercloseScript = nullptr; // the race camera, closes the timer offer
  weaponAI* bundleCloseScript = nullptr;   // the player's weapons, close their supply panels
  SceneObject* player = nullptr;           // the bike's root; at start replaced by its rider object
  SoundEmitter* audioSource = nullptr;     // own source for background race audio
  std::string clickSound = "click";

  // --- State ---
  int bikeNo = 1; // 1 heavy-bike rider, 0 Harley rider
  int levelNumber = 0;
  bool started = false;
  bool death = false;
  bool levelClear = false;
  bool levelCompleteAdd = false; // the first end of the race has not happened yet
  bool levelComp = false;        // level complete handled
  int totalCoins = 0;
  float WholeDistanceCovered = 0.0f;
  SceneObject* bike = nullptr; // the root whose z is the distance

  // --- Buttons ---
  void Paused();
  void resumeFtn();
  void restartFtn();
  void menuFtn();
  void nextLevelFtn();
  void BuyMissileLauncher();
  void SkipMissilePurchase();
  void statsPanelClose();
  // --- Called by other components ---
  void statsPanelOpen();
  void gameOverFtn() override;
  void levelCompleteFtn() override;
  void revivePlayer() override;

  // D and the distance text at the bike's position now.
  int distanceCash() const;
  std::string distanceText() const;
  // The selected rider's class fields.
  int& riderScore() const;
  int& riderCash() const;
  RaceWallet& wallet() { return wallet_; }
  // The rider (re)started: the wallet's new life begins at the stored "cash".
  void riderLifeBegins();

protected:
  void onCreate() override;
  void onDestroy() override;
  void onStart() override;
  void onFrame() override;

private:
  Routine LCPanelAfterVictory();
  bool soundOn() const;
  void setListenerVolume(float volume);
  void playClick();
  void closeOffers();
  void leaveScene();
  void show(SceneObject* o, bool on);

  RaceWallet wallet_;
};

} // namespace dr::game
