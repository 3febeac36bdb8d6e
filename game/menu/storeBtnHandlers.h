#pragma once
// The garage of "bikeSelectLevel 2": the bike choice (heavy bike or Harley), the outfit and weapon
// tabs and their views, dressing the model on the stand from the outfit shown, the cash offer panel,
// the way on to the level map and back, home, the Back key, and the app-open ad on return to the
// foreground. The shop beside it (prices, buying, locks) is weaponHandler. The scene supplies the
// references.
// Class-level fields: in shared::storeBtnHandlers (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RaceState.h"

#include <string>
#include <vector>

namespace dr {
class SoundEmitter;
}

namespace dr::game {

class cameraMove;
class weaponHandler;

class storeBtnHandlers : public Component, public shared::storeBtnHandlers {
public:
  static constexpr const char* kMenuScene = "mainMenu3";
  static constexpr float kMoveCameraDelay = 0.1f; // the Harley's viewpoint, after the start

  DR_COMPONENT_NAME(storeBtnHandlers)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  SceneObject* heavyBike = nullptr;
  SceneObject* harleyBike = nullptr;
  SceneObject* heavyBikeSpecs = nullptr;
  SceneObject* harleyBikeSpecs = nullptr;
  SceneObject* arrowLeft = nullptr;
  SceneObject* arrowRight = nullptr;
  SceneObject* bikePanel = nullptr;
  SceneObject* shirtPanel = nullptr;
  SceneObject* heavybikeColorPanel = nullptr;
  SceneObject* harleybikeColorPanel = nullptr;
  SceneObject* batPanel = nullptr;
  SceneObject* pistolPanel = nullptr;
  SceneObject* batSpecs = nullptr;
  SceneObject* weaponSpecs = nullptr;
  SceneObject* bikeSpecs = nullptr;
  std::vector<SceneObject*> outlineImages; // colour, shirt, melee, gun tabs
  SceneObject* levelselection = nullptr;   // the level map panel
  SceneObject* bikeModel = nullptr;        // the stand
  SceneObject* cashBundlePanel = nullptr;
  SceneObject* warningBox = nullptr;
  SceneObject* nextItem = nullptr;
  SceneObject* previousItem = nullptr;
  SceneObject* buyNowBtn = nullptr;
  SceneObject* closePurchaseBtn = nullptr;
  SceneObject* bgMusic = nullptr;      // carries the garage music's SoundEmitter
  SoundEmitter* audioSource = nullptr; // own source for the click and the spray
  std::string clickSound = "click";
  std::string spraySound = "wind";
  weaponHandler* weaponhandler = nullptr;
  cameraMove* camera = nullptr;

  // --- State ---
  int bike = 0; // 0 heavy bike shown, 1 Harley
  bool bundlePanelActive = false;
  std::string currentShirt;
  std::string currentBikeColor;
  std::string bikerTexture;
  std::string bikeTexture;
  int selectedType = 0; // the panel the Back key restores from the map
  int shirtVsBike = 0;  // 1 shirt tab, 0 colour tab
  int characteristicNumber = 0;

  // --- Operations ---
  void nextBike();
  void previousBike();
  void bikeClicked();
  void shirtClicked();
  void changeStoreOptionsFtn(int n);
  void nextBtnFtn();
  void SwitchCharacteristic(int n);
  void NextPlayerCharacteristic();
  void PreviousPlayerCharacteristic();
  void cashBundleFtn();
  void cashCloseFtn();
  void backBtn();
  void home();
  void btnClicksound();
  void SpraySound();
  void dressCode();
  void PanelsOff();
  void BackKey(); // what the platform's Back key does (every frame when it went down)
  void Move_Camera();

  // The model of the bike shown now.
  SceneObject* shownModel() const { return bike == 1 ? harleyBike : heavyBike; }
  bool harleyShown() const { return bike == 1; }

protected:
  void onCreate() override;
  void onFrame() override;
  void onAppPause(bool paused) override;

private:
  // The heavy bike (0) or the Harley (1) on the stand, dressed, its colours highlighted.
  void showBike(int which);
  void arrowsByBike();
  void outlineOnly(int index); // -1: all off
  void closeMap();
};

} // namespace dr::game
