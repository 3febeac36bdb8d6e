#pragma once
// The garage's shop: previewing, choosing and buying bike colours, rider shirts and weapons, the
// price text, the buy and cancel buttons, the lock icons, the not-enough-cash panel and the cash
// figure that counts down by 50 a frame after a purchase. Colours and shirts are told in
// weaponHandler.cpp, weapons in weaponHandlerWeapons.cpp.
//
// Each tab (colour, shirt, melee, gun) keeps its pending preview, the price text together with the
// item's name (storeBtnHandlers' class-level fields), so that returning to a tab restores the item
// it priced; a purchase clears its tab's pending preview, and buying an item already owned only
// chooses it. The scene supplies the references.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace dr {
class SoundEmitter;
class UiImage;
class UiText;
} // namespace dr

namespace dr::game {

class storeBtnHandlers;

class weaponHandler : public Component {
public:
  static constexpr int kCountDownStep = 50; // cash shown, per frame

  DR_COMPONENT_NAME(weaponHandler)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  UiText* cash = nullptr;
  UiText* priceText = nullptr;
  SceneObject* buyItem = nullptr;
  SceneObject* closePurchase = nullptr;
  SceneObject* nextItem = nullptr;
  SceneObject* insufficientCash = nullptr;
  SceneObject* shirtImage = nullptr;    // the shirt section
  SceneObject* bikeImage = nullptr;     // the colour section
  std::vector<SceneObject*> shirtsLock; // shirt 1 … 10
  SceneObject* greyBikeLock = nullptr;
  SceneObject* redBikeLock = nullptr;
  SceneObject* blueBikeLock = nullptr;
  SceneObject* blackBikeLock = nullptr;
  SceneObject* greyHarleyLock = nullptr;
  SceneObject* redHarleyLock = nullptr;
  SceneObject* blueHarleyLock = nullptr;
  SceneObject* orangeHarleyLock = nullptr;
  std::vector<UiImage*> heavybikeBarImage; // highlight image of each colour button, in button order
  std::vector<UiImage*> harleybikeBarImage;
  std::vector<UiImage*> bikerBarImage;
  SceneObject* axeLock = nullptr;
  SceneObject* batYellowLock = nullptr;
  SceneObject* batRedLock = nullptr;
  SceneObject* batBlueLock = nullptr;
  SceneObject* pistolLock = nullptr;
  SceneObject* shotgunLock = nullptr;
  SceneObject* missileLock = nullptr;
  std::vector<UiImage*> batBarImage;    // [0] free bat, [1] blue, [2] red, [3] yellow; the axe by name
  std::vector<UiImage*> pistolBarImage; // [0] pistol, [1] shotgun, [2] missile launcher
  UiImage* batDamage = nullptr;
  UiImage* batrange = nullptr;
  UiImage* damage = nullptr;
  UiImage* range = nullptr;
  Vec4 green{0.35f, 0.85f, 0.30f, 1.0f};
  Vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
  storeBtnHandlers* dressPlayer = nullptr;
  SoundEmitter* audioSource = nullptr;
  std::string purchaseSound = "coin";

  // --- State ---
  std::string selectedObjectName;
  std::string priceSubstring;
  std::string price1;
  std::string cash1;
  int updatedCash = 0; // the balance a count-down runs to
  int cash2 = 0;       // the figure shown during a count-down
  bool startAnimatingCash = false;
  bool purchasingCostume = false;
  bool insufficientPanelActive = false;
  bool axePanelPurchasing = false;
  bool gunPanelPurchasing = false;

  // --- Colours and shirts (argument: name, a comma, price text) ---
  void bikeClicked(const std::string& argument);
  void shirt2Clicked(const std::string& argument);
  void cancelBikeCostume();
  void bikeBuyBtn();
  void noInsufficientPanel();
  void YesInsufficientPanel();
  void resetBikePanlePrice();
  void resetDressPanlePrice();
  void resettingBars();
  void resetTexture();

  // --- Weapons ---
  void freeBatClicked();
  void axeClicked();
  void BatClicked(const std::string& argument);
  void pistolClicked();
  void shotGunClicked();
  void missileClicked();
  void resetBatPanelPrice();
  void resetPistolPanelPrice();
  void cancelaxePanelPurchasing();
  void cancelgunPanelpurchasing();

protected:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;

private:
  // The buttons of a bar white, and the one whose button is named `name` green.
  void highlight(const std::vector<UiImage*>& bar, const std::string& name);
  void highlightFirst(const std::vector<UiImage*>& bar);
  void highlightStoredWeapons();
  // The shotgun or the launcher: chosen when owned, else previewed at `price`.
  void gunClicked(const std::string& name, int select, const char* price, const std::string& button);
  // A colour or a shirt: the model wears it at once; chosen when owned, else previewed.
  void outfitClicked(const std::string& argument, bool shirt);
  void showPending(const std::string& price, const std::string& name);
  void hidePurchase();
  void offerPreview(const std::string& price);
  void weaponLocks();
  void setBars(UiImage* damageBar, UiImage* rangeBar, const std::string& weapon);
  // Writes what choosing the owned item `name` stores, as a purchase would.
  void chooseOwned(const std::string& name);
  void clearPendingOf(const std::string& name);
  // A purchase ends the previews it settled: a kind stays under preview only while its tab still
  // has a pending item.
  void endSettledPreviews();
  std::vector<UiImage*>& colourBar();
  std::vector<UiImage*> meleeBar() const; // batBarImage and the axe's
};

} // namespace dr::game
