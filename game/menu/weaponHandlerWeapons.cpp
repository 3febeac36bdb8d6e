// The weapon shop's half of weaponHandler: the melee and gun buttons, their bars and locks, the
// pending weapon previews and their cancels. Buying is the shop's one buy operation (weaponHandler.cpp).

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/ShopCatalogue.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/menu/Shown.h"
#include "game/menu/weaponHandler.h"

namespace dr::game {

namespace {

using Pending = shared::storeBtnHandlers;

// Without a settings store nothing counts as owned: the locks stay on and a click on an item goes
// down the purchase path.
bool owned(Engine& e, const std::string& name) {
  const SettingsStore* s = e.services().store;
  return s && isFlagSet(*s, purchasedKey(name));
}

// The value is saved at once, so a choice needs no later confirm step. Without a store the write
// is dropped, while the caller still updates its bars and highlight.
void setInt(Engine& e, const char* key, int value) {
  if (SettingsStore* s = e.services().store) {
    s->setInt(key, value);
    s->save();
  }
}

} // namespace

// Works on a copy of the bat list, so the axe can be appended without changing the field. It
// climbs from the first bat image's object to its parent and then to that parent's parent, and
// looks there for the child "axe". With an empty list, or a link missing on the way, the bats come
// back without the axe.
std::vector<UiImage*> weaponHandler::meleeBar() const {
  std::vector<UiImage*> bar = batBarImage;
  // The axe's button sits among the bats' and is found by its name.
  const SceneObject* first =
      !batBarImage.empty() && batBarImage.front() ? batBarImage.front()->object().parent() : nullptr;
  if (const SceneObject* container = first ? first->parent() : nullptr)
    if (const SceneObject* axe = container->child("axe"))
      if (UiImage* image = axe->getInChildren<UiImage>(true)) bar.push_back(image);
  return bar;
}

// A name the catalogue doesn't know leaves both bars as they were, and either bar may be null.
void weaponHandler::setBars(UiImage* damageBar, UiImage* rangeBar, const std::string& weapon) {
  const shop::WeaponItem* w = shop::weapon(weapon);
  if (!w) return;
  if (damageBar) damageBar->setFillAmount(w->damage);
  if (rangeBar) rangeBar->setFillAmount(w->range);
}

void weaponHandler::weaponLocks() {
  const auto lock = [this](SceneObject* icon, const char* item) { show(icon, !owned(engine(), item)); };
  lock(axeLock, "axe");
  lock(batYellowLock, "yellowBat");
  lock(batRedLock, "redBat");
  lock(batBlueLock, "blueBat");
  lock(pistolLock, "pistol");
  lock(shotgunLock, "shotgun");
  lock(missileLock, "missile");
}

// Reads back the numbers the click handlers store. For melee, 1 is the axe and 2 a coloured bat
// whose colour sits under its own key; 0, the free bat, gets no highlight here.
void weaponHandler::highlightStoredWeapons() {
  const SettingsStore* s = engine().services().store;
  if (!s) return;
  const std::vector<UiImage*> melee = meleeBar();
  const int bat = s->getInt(keys::batSelect);
  const std::string colour = s->getString(keys::batColor);
  if (bat == 1) highlight(melee, "axe");
  if (bat == 2) {
    // The colour is matched as a part of the stored text, with blue tested first, so the "blueBat"
    // that BatClicked saves gives "blueBat". A text with none of the three colours passes an empty
    // name on.
    const char* name = colour.find("blue") != std::string::npos     ? "blueBat"
                       : colour.find("red") != std::string::npos    ? "redBat"
                       : colour.find("yellow") != std::string::npos ? "yellowBat"
                                                                    : "";
    highlight(melee, name);
  }
  const int gun = s->getInt(keys::pistolSelect);
  if (gun == 0) highlight(pistolBarImage, "pistol");
  // The button's name has a space, while the catalogue and ownership name is "shotgun"; the two
  // are not interchangeable.
  if (gun == 1) highlight(pistolBarImage, "shot gun");
  if (gun == 2) highlight(pistolBarImage, "missile");
}

// --- Melee ---

void weaponHandler::freeBatClicked() {
  // While the insufficient panel is up the click is dropped whole, so neither the stored choice
  // nor the pending preview changes behind it.
  if (insufficientPanelActive) return;
  setInt(engine(), keys::batSelect, 0);
  Pending::lastSelectedBat.clear();
  Pending::lastSelectedBatName.clear();
  if (priceText) priceText->setText("");
  hidePurchase();
  highlight(meleeBar(), "freeBat");
  axePanelPurchasing = false;
  setBars(batDamage, batrange, "freeBat");
}

// An owned axe is equipped and saved as 1, and any pending bat preview is cleared. One not owned
// yet becomes the pending preview, and the stored choice stays as it was. The highlight moves in
// both cases, so a highlighted button doesn't mean an equipped weapon.
void weaponHandler::axeClicked() {
  if (insufficientPanelActive) return;
  selectedObjectName = "axe";
  setBars(batDamage, batrange, "axe");
  if (owned(engine(), "axe")) {
    Pending::lastSelectedBat.clear();
    Pending::lastSelectedBatName.clear();
    if (priceText) priceText->setText("");
    setInt(engine(), keys::batSelect, 1);
    hidePurchase();
    axePanelPurchasing = false;
  } else {
    Pending::lastSelectedBat = "10000";
    Pending::lastSelectedBatName = "axe";
    offerPreview("10,000");
    axePanelPurchasing = true;
  }
  highlight(meleeBar(), "axe");
}

// The button passes price and item name packed in one argument, which the shop helpers split. The
// name then serves as ownership key, stored colour, highlight name and catalogue name, so it has
// to match in all four.
void weaponHandler::BatClicked(const std::string& argument) {
  if (insufficientPanelActive) return;
  const std::string price = shop::argumentPrice(argument);
  const std::string name = shop::argumentName(argument);
  selectedObjectName = name;
  if (owned(engine(), name)) {
    Pending::lastSelectedBat.clear();
    Pending::lastSelectedBatName.clear();
    if (priceText) priceText->setText("");
    // Writes both keys before one save, because 2 alone doesn't say which coloured bat is
    // equipped; highlightStoredWeapons needs the colour too.
    if (SettingsStore* s = engine().services().store) {
      s->setInt(keys::batSelect, 2);
      s->setString(keys::batColor, name);
      s->save();
    }
    hidePurchase();
    axePanelPurchasing = false;
  } else {
    Pending::lastSelectedBat = price;
    Pending::lastSelectedBatName = name;
    offerPreview(price);
    axePanelPurchasing = true;
  }
  highlight(meleeBar(), name);
  setBars(batDamage, batrange, name); // another name leaves the bars
}

// --- Guns ---

void weaponHandler::pistolClicked() {
  if (insufficientPanelActive) return;
  selectedObjectName = "pistol";
  Pending::lastSelectedPistol.clear();
  Pending::lastSelectedPistolName.clear();
  if (priceText) priceText->setText("");
  setInt(engine(), keys::pistolSelect, 0);
  hidePurchase();
  gunPanelPurchasing = false;
  setBars(damage, range, "pistol");
  highlight(pistolBarImage, "pistol");
}

// Shared by the shotgun and the missile. `name` is the item's catalogue and ownership name,
// `select` the number stored once it is owned, and `button` the name used for the highlight. For
// the shotgun these are "shotgun", 1 and "shot gun".
void weaponHandler::gunClicked(const std::string& name, int select, const char* price,
                               const std::string& button) {
  if (insufficientPanelActive) return;
  selectedObjectName = name;
  setBars(damage, range, name);
  if (owned(engine(), name)) {
    Pending::lastSelectedPistol.clear();
    Pending::lastSelectedPistolName.clear();
    if (priceText) priceText->setText("");
    setInt(engine(), keys::pistolSelect, select);
    hidePurchase();
    gunPanelPurchasing = false;
  } else {
    Pending::lastSelectedPistol = price;
    Pending::lastSelectedPistolName = name;
    offerPreview(price);
    gunPanelPurchasing = true;
  }
  highlight(pistolBarImage, button);
}

void weaponHandler::shotGunClicked() { gunClicked("shotgun", 1, "50,000", "shot gun"); }
void weaponHandler::missileClicked() { gunClicked("missile", 2, "70,000", "missile"); }

// Works from the strings left by the last melee click. Both are empty after the free bat or an
// owned weapon was clicked.
void weaponHandler::resetBatPanelPrice() {
  showPending(Pending::lastSelectedBat, Pending::lastSelectedBatName);
}

void weaponHandler::resetPistolPanelPrice() {
  showPending(Pending::lastSelectedPistol, Pending::lastSelectedPistolName);
}

// The button and the flag are cleared here first because freeBatClicked returns early while the
// insufficient panel is up. When it does run, it also saves the free bat as the choice, whatever
// was stored before the preview.
void weaponHandler::cancelaxePanelPurchasing() {
  show(closePurchase, false);
  axePanelPurchasing = false;
  freeBatClicked(); // which also puts the highlight on the free bat
}

// The flag is cleared here as well, since pistolClicked leaves it untouched when the insufficient
// panel makes it return early.
void weaponHandler::cancelgunPanelpurchasing() {
  pistolClicked(); // which also puts the highlight on the pistol
  gunPanelPurchasing = false;
}

} // namespace dr::game
