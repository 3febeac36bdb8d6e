/*
 * Switches the garage between its two bikes, its item tabs and the level map by showing and hiding
 * scene objects. The bike shown is held twice, in the shared bikeCount (1 or 2) and in the member
 * bike (0 or 1), and showBike updates both. Dressing goes through dressCode, which turns the
 * current shirt and colour names into textures for the shown model. The tab handlers call
 * weaponHandler to bring back a tab's pending price, and weaponHandler calls back here to dress
 * the model. Two flags, bundlePanelActive and levelSelectionActive, decide what the handlers and
 * the two ways back may do.
 */
#include "game/menu/storeBtnHandlers.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/menu/MenuAudio.h"
#include "game/menu/Outfit.h"
#include "game/menu/Shown.h"
#include "game/menu/cameraMove.h"
#include "game/menu/weaponHandler.h"
#include "game/player/RiderRigs.h"

namespace dr::game {

void storeBtnHandlers::inspect(Inspector& in) {
  DR_FIELD(in, bike);
  DR_FIELD(in, bundlePanelActive);
  DR_FIELD(in, currentShirt);
  DR_FIELD(in, currentBikeColor);
  DR_FIELD(in, bikerTexture);
  DR_FIELD(in, bikeTexture);
  DR_FIELD(in, selectedType);
  DR_FIELD(in, shirtVsBike);
  DR_FIELD(in, characteristicNumber);
  DR_OPERATION(in, nextBike);
  DR_OPERATION(in, previousBike);
  DR_OPERATION(in, bikeClicked);
  DR_OPERATION(in, shirtClicked);
  in.operation("changeStoreOptionsFtn",
               [this](const std::string& n) { changeStoreOptionsFtn(std::stoi(n)); });
  DR_OPERATION(in, nextBtnFtn);
  in.operation("SwitchCharacteristic", [this](const std::string& n) { SwitchCharacteristic(std::stoi(n)); });
  DR_OPERATION(in, NextPlayerCharacteristic);
  DR_OPERATION(in, PreviousPlayerCharacteristic);
  DR_OPERATION(in, cashBundleFtn);
  DR_OPERATION(in, cashCloseFtn);
  DR_OPERATION(in, backBtn);
  DR_OPERATION(in, home);
  DR_OPERATION(in, dressCode);
  DR_OPERATION(in, PanelsOff);
  DR_OPERATION(in, BackKey);
}

// --- Start ---

void storeBtnHandlers::onCreate() {
  // The shared bikeCount carries the choice into this scene: 2 means the Harley, and any other
  // value falls to the heavy bike.
  const bool harley = shared::bikeSelection::bikeCount == 2;
  bike = harley ? 1 : 0;
  show(heavyBike, !harley);
  show(heavyBikeSpecs, !harley);
  show(harleyBike, harley);
  show(harleyBikeSpecs, harley);
  arrowsByBike();
  // Only the Harley asks for a camera move here, to viewpoint 1, the same index showBike passes
  // for it.
  if (harley) callAfter("Move_Camera", kMoveCameraDelay, [this] { Move_Camera(); });
  if (SoundEmitter* music = bgMusic ? bgMusic->get<SoundEmitter>() : nullptr) {
    if (musicOff(engine()))
      music->source().pause();
    else
      music->source().play();
  }
  AdMediation::showBanner(engine(), BannerPosition::TopRight, "Banner");
  bundlePanelActive = false;
  show(heavybikeColorPanel, false);
  show(harleybikeColorPanel, false);
}

void storeBtnHandlers::Move_Camera() {
  if (camera) camera->cameraSwitchFtn(1);
}

void storeBtnHandlers::arrowsByBike() {
  // With two bikes one arrow is enough: the left one while the Harley is shown, the right one
  // while the heavy bike is.
  show(arrowLeft, bike == 1);
  show(arrowRight, bike == 0);
}

void storeBtnHandlers::outlineOnly(int index) {
  for (std::size_t i = 0; i < outlineImages.size(); ++i) show(outlineImages[i], static_cast<int>(i) == index);
}

// --- The model ---

void storeBtnHandlers::dressCode() {
  bikerTexture = shirtTextureFor(currentShirt);
  bikeTexture = bikeTextureFor(harleyShown(), currentBikeColor);
  // Dresses only the model shown now, so a change of bike has to be followed by another dressCode
  // call, as in showBike.
  applyRiderLooks(shownModel(), bikerTexture, bikeTexture);
}

void storeBtnHandlers::PanelsOff() {
  for (SceneObject* p :
       {heavybikeColorPanel, harleybikeColorPanel, shirtPanel, batPanel, batSpecs, pistolPanel, weaponSpecs})
    show(p, false);
  show(bikeSpecs, true);
  outlineOnly(-1);
  show(buyNowBtn, false);
  show(closePurchaseBtn, false);
  show(nextItem, true);
  // Reads the shared bikeCount and not bike, so a caller that changes the bike must set bikeCount
  // before calling this.
  const bool harley = shared::bikeSelection::bikeCount == 2;
  show(heavyBike, !harley);
  show(harleyBike, harley);
}

void storeBtnHandlers::showBike(int which) {
  // While the cash offer is open the bike cannot be changed; the tab handlers below start with the
  // same test.
  if (bundlePanelActive) return;
  if (bike != which) {
    const bool harley = which == 1;
    // The shared count runs one ahead of the index: which 0 stores 1, which 1 stores 2. Both are
    // set before arrowsByBike and PanelsOff, which read them.
    shared::bikeSelection::bikeCount = harley ? 2 : 1;
    bike = which;
    arrowsByBike();
    show(harleyBikeSpecs, harley);
    show(harleyBike, harley);
    show(heavyBikeSpecs, !harley);
    show(heavyBike, !harley);
    PanelsOff();
    outlineOnly(-1);
    if (camera) camera->cameraSwitchFtn(which);
  }
  // Runs even when the bike is unchanged, which refreshes its looks. resettingBars comes last
  // because it may replace a stored colour the shown bike does not offer, and then dresses the
  // model again itself.
  dressCode();
  if (weaponhandler) weaponhandler->resettingBars();
}

void storeBtnHandlers::nextBike() { showBike(1); }
void storeBtnHandlers::previousBike() { showBike(0); }

// --- Tabs ---

void storeBtnHandlers::bikeClicked() {
  if (bundlePanelActive) return;
  // Brings back the price and name of a colour still under preview, or hides the buy button if
  // there is none.
  if (weaponhandler) weaponhandler->resetBikePanlePrice();
  shirtVsBike = 0;
  show(bikePanel, true);
  for (SceneObject* p : {batPanel, pistolPanel, shirtPanel}) show(p, false);
  // Each bike has its own colour panel, so exactly one of the two is shown.
  show(heavybikeColorPanel, bike == 0);
  show(harleybikeColorPanel, bike == 1);
}

void storeBtnHandlers::shirtClicked() {
  if (bundlePanelActive) return;
  if (weaponhandler) weaponhandler->resetDressPanlePrice();
  shirtVsBike = 1;
  show(bikePanel, true);
  show(shirtPanel, true);
  for (SceneObject* p : {batPanel, pistolPanel, heavybikeColorPanel, harleybikeColorPanel}) show(p, false);
}

void storeBtnHandlers::changeStoreOptionsFtn(int n) {
  if (bundlePanelActive) return;
  // 0 opens the melee panel, 1 the gun panel and 2 the level map; other numbers change nothing.
  if (n == 0) {
    show(batPanel, true);
    show(pistolPanel, false);
    show(arrowLeft, false);
    if (weaponhandler) weaponhandler->resetBatPanelPrice();
  } else if (n == 1) {
    show(batPanel, false);
    show(pistolPanel, true);
    if (weaponhandler) weaponhandler->resetPistolPanelPrice();
  } else if (n == 2) {
    show(levelselection, true);
    show(batPanel, false);
    show(pistolPanel, false);
    show(arrowLeft, false);
    show(bikeModel, false);
    levelSelectionActive = true;
  }
}

void storeBtnHandlers::nextBtnFtn() {
  if (bundlePanelActive) return;
  show(levelselection, true);
  show(batPanel, false);
  show(pistolPanel, false);
  show(arrowLeft, false);
  show(arrowRight, false);
  show(bikeModel, false);
  // Tells backBtn and BackKey that the map is open, so that they close it before they would leave
  // the scene.
  levelSelectionActive = true;
}

void storeBtnHandlers::SwitchCharacteristic(int n) {
  btnClicksound();
  // Picks the colour panel of the bike shown; case 1 shows it and hides the other, so a panel left
  // from the other bike cannot stay up.
  SceneObject* colour = bike == 1 ? harleybikeColorPanel : heavybikeColorPanel;
  SceneObject* other = bike == 1 ? heavybikeColorPanel : harleybikeColorPanel;
  const auto hide = [](std::initializer_list<SceneObject*> list) {
    for (SceneObject* p : list) show(p, false);
  };
  // Cases 1 to 4 are the colour, shirt, melee and gun tabs. Their outline index is one less than
  // n: 3 shows the melee panel and lights outlineImages[2].
  switch (n) {
  case 0:
    show(bikeSpecs, true);
    arrowsByBike();
    hide({heavybikeColorPanel, harleybikeColorPanel, previousItem});
    break;
  case 1:
    show(bikePanel, true);
    show(colour, true);
    hide({other, bikeSpecs, batPanel, batSpecs, pistolPanel, weaponSpecs, shirtPanel});
    outlineOnly(0);
    break;
  case 2:
    show(bikePanel, true);
    show(shirtPanel, true);
    hide(
        {heavybikeColorPanel, harleybikeColorPanel, batPanel, batSpecs, pistolPanel, weaponSpecs, bikeSpecs});
    outlineOnly(1);
    break;
  case 3:
    show(batPanel, true);
    show(batSpecs, true);
    hide({heavybikeColorPanel, harleybikeColorPanel, shirtPanel, pistolPanel, weaponSpecs, bikeSpecs});
    outlineOnly(2);
    break;
  case 4:
    show(pistolPanel, true);
    show(weaponSpecs, true);
    hide({batPanel, batSpecs, heavybikeColorPanel, harleybikeColorPanel, shirtPanel, bikeSpecs});
    outlineOnly(3);
    break;
  case 5:
    hide({pistolPanel, weaponSpecs});
    break;
  default:
    break;
  }
}

void storeBtnHandlers::NextPlayerCharacteristic() {
  ++characteristicNumber;
  btnClicksound();
}

void storeBtnHandlers::PreviousPlayerCharacteristic() {
  --characteristicNumber;
  btnClicksound();
}

// --- Cash offers, back and home ---

void storeBtnHandlers::cashBundleFtn() {
  show(cashBundlePanel, true);
  // Blocks bike changes, the tab handlers and the way to the map until cashCloseFtn clears it.
  bundlePanelActive = true;
}

void storeBtnHandlers::cashCloseFtn() {
  show(cashBundlePanel, false);
  bundlePanelActive = false;
}

void storeBtnHandlers::closeMap() {
  // Undoes only what both ways back share: the map, the arrows and the camera. The stand was
  // hidden when the map opened, so each caller shows bikeModel again and chooses its own panels.
  levelSelectionActive = false;
  show(levelselection, false);
  arrowsByBike();
  if (camera) camera->cameraSwitchFtn(bike);
}

void storeBtnHandlers::backBtn() {
  // An open warning box takes the press: it closes and nothing behind it reacts.
  if (shown(warningBox)) return show(warningBox, false);
  if (levelSelectionActive) {
    closeMap();
    // Returns to the plain bike view with all tabs closed, whereas BackKey reopens the tab given
    // by selectedType.
    PanelsOff();
    show(bikeModel, true);
    return;
  }
  if (bundlePanelActive) return;
  home();
}

void storeBtnHandlers::home() { engine().loadScene(kMenuScene); }

void storeBtnHandlers::BackKey() {
  if (shown(warningBox)) return show(warningBox, false);
  if (bundlePanelActive) {
    // The key closes the cash offer, but over the level map it is swallowed and the offer stays.
    if (!levelSelectionActive) cashCloseFtn();
    return;
  }
  if (weaponhandler) {
    weaponHandler& shop = *weaponhandler;
    // Counts the kinds of item under preview, a colour and a shirt together being one. Exactly one
    // is cancelled by the key; with two or more, such as a shirt and an axe, the key does nothing,
    // so the scene is not left either.
    const int kinds =
        int(shop.purchasingCostume) + int(shop.axePanelPurchasing) + int(shop.gunPanelPurchasing);
    if (kinds > 1) return;
    if (kinds == 1) {
      if (shop.purchasingCostume) return shop.cancelBikeCostume();
      if (shop.axePanelPurchasing) return shop.cancelaxePanelPurchasing();
      return shop.cancelgunPanelpurchasing();
    }
  }
  if (levelSelectionActive) {
    closeMap();
    // 0 and 1 both stand for the bike panel, which the colour and shirt tabs share; 2 is melee and
    // 3 guns.
    if (selectedType <= 1) show(bikePanel, true);
    if (selectedType == 2) show(batPanel, true);
    if (selectedType == 3) show(pistolPanel, true);
    show(bike == 1 ? harleybikeColorPanel : heavybikeColorPanel, true);
    show(bike == 1 ? heavybikeColorPanel : harleybikeColorPanel, false);
    show(bikeModel, true);
    return;
  }
  home();
}

void storeBtnHandlers::onFrame() {
  const Input* input = engine().services().input;
  if (!input || !input->backPressed()) return;
  // A pop-up's own back button (the not-enough-cash panel's) has answered the key already.
  if (const UiSystem* ui = engine().services().ui; ui && ui->focus().backTaken()) return;
  BackKey();
}

void storeBtnHandlers::onAppPause(bool paused) {
  // Only the return to the foreground is reported; going to the background does nothing.
  if (!paused) AdShowInterstitial::returnedToForeground(engine());
}

void storeBtnHandlers::btnClicksound() { playEffect(engine(), audioSource, clickSound); }
void storeBtnHandlers::SpraySound() { playEffect(engine(), audioSource, spraySound); }

} // namespace dr::game
