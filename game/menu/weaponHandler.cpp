/*
 * Lets the player preview, choose and buy outfit items, and keeps the price text, highlights and
 * lock icons in step with the settings store. A click goes through outfitClicked, which dresses
 * the model through storeBtnHandlers at once, then either stores an owned item or records a
 * pending price and name. bikeBuyBtn later charges for selectedObjectName at the price in the
 * price text, so the two must describe the same item. The pending strings are shared class-level
 * fields, and the three purchasing flags are derived from them after a purchase. onCreate seeds
 * the store before onStart reads it.
 */
#include "game/menu/weaponHandler.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ads/SideBannerAds.h"
#include "game/content/ShopCatalogue.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/menu/MenuAudio.h"
#include "game/menu/Shown.h"
#include "game/menu/storeBtnHandlers.h"

namespace dr::game {

namespace {

using Pending = shared::storeBtnHandlers;

SettingsStore* storeOf(Engine& e) { return e.services().store; }

bool owned(Engine& e, const std::string& name) {
  const SettingsStore* s = storeOf(e);
  // Without a store nothing counts as owned.
  return s && isFlagSet(*s, purchasedKey(name));
}

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

} // namespace

void weaponHandler::inspect(Inspector& in) {
  DR_FIELD(in, selectedObjectName);
  DR_FIELD(in, updatedCash);
  DR_FIELD(in, cash2);
  DR_FIELD(in, startAnimatingCash);
  DR_FIELD(in, purchasingCostume);
  DR_FIELD(in, insufficientPanelActive);
  DR_FIELD(in, axePanelPurchasing);
  DR_FIELD(in, gunPanelPurchasing);
  DR_OPERATION_ARG(in, bikeClicked);
  DR_OPERATION_ARG(in, shirt2Clicked);
  DR_OPERATION(in, cancelBikeCostume);
  DR_OPERATION(in, bikeBuyBtn);
  DR_OPERATION(in, noInsufficientPanel);
  DR_OPERATION(in, YesInsufficientPanel);
  DR_OPERATION(in, resetBikePanlePrice);
  DR_OPERATION(in, resetDressPanlePrice);
  DR_OPERATION(in, resettingBars);
  DR_OPERATION(in, resetTexture);
  DR_OPERATION(in, freeBatClicked);
  DR_OPERATION(in, axeClicked);
  DR_OPERATION_ARG(in, BatClicked);
  DR_OPERATION(in, pistolClicked);
  DR_OPERATION(in, shotGunClicked);
  DR_OPERATION(in, missileClicked);
  DR_OPERATION(in, resetBatPanelPrice);
  DR_OPERATION(in, resetPistolPanelPrice);
  DR_OPERATION(in, cancelaxePanelPurchasing);
  DR_OPERATION(in, cancelgunPanelpurchasing);
}

// --- Start and every frame ---

void weaponHandler::onCreate() {
  if (SettingsStore* s = storeOf(engine())) {
    // Seeding comes before the cash read below and before onStart, which takes the outfit,
    // highlights and locks from the same store.
    seedGarage(*s);
    s->save();
  }
  if (cash && storeOf(engine())) cash->setText(std::to_string(storeOf(engine())->getInt(keys::cash)));
}

void weaponHandler::onStart() {
  insufficientPanelActive = false;
  startAnimatingCash = false;
  resetTexture();
  resettingBars(); // the black/orange swap for the bike shown, then the colour and shirt highlights
  highlightStoredWeapons();
  // Read after resettingBars, which may have just swapped the stored colour; read earlier, the
  // model would wear the old one.
  if (const SettingsStore* s = storeOf(engine()); s && dressPlayer) {
    dressPlayer->currentShirt = s->getString(keys::shirtColor);
    dressPlayer->currentBikeColor = s->getString(keys::bikeColor);
    dressPlayer->dressCode();
  }
}

void weaponHandler::onFrame() {
  const SettingsStore* s = storeOf(engine());
  if (!s || !cash) return;
  if (startAnimatingCash) {
    // From 1000 down to 880 the text shows 950, then 900; 850 is no longer above 880, so the
    // count-down ends and the stored balance is shown. The step therefore need not divide the
    // price.
    cash2 -= kCountDownStep;
    if (cash2 > updatedCash) {
      cash->setText(std::to_string(cash2));
      return;
    }
    startAnimatingCash = false;
  }
  // Outside a count-down the text is read from the store on each frame, so cash changed elsewhere
  // appears without a call to this class.
  cash->setText(std::to_string(s->getInt(keys::cash)));
}

// --- Highlights ---

void weaponHandler::highlight(const std::vector<UiImage*>& bar, const std::string& name) {
  for (UiImage* image : bar) {
    if (!image) continue;
    // The images carry no item name of their own: the parent object is the button, and its name
    // must equal the item's. A name that matches no button leaves the whole bar white.
    const SceneObject* button = image->object().parent();
    image->setColour(button && button->name() == name ? green : white);
  }
}

void weaponHandler::highlightFirst(const std::vector<UiImage*>& bar) {
  for (UiImage* image : bar)
    if (image) image->setColour(white);
  // The cancel path pairs this with "shirt1" and "yellow", so those items' images must come first
  // in their bars.
  if (!bar.empty() && bar.front()) bar.front()->setColour(green);
}

std::vector<UiImage*>& weaponHandler::colourBar() {
  // Without dressPlayer the bike shown is unknown, and the heavy bike's bar is used.
  return dressPlayer && dressPlayer->harleyShown() ? harleybikeBarImage : heavybikeBarImage;
}

// --- Pending previews ---

void weaponHandler::showPending(const std::string& price, const std::string& name) {
  if (priceText) priceText->setText(price);
  // An empty price means the tab has nothing pending. Otherwise the name has to come back with the
  // price, because bikeBuyBtn buys selectedObjectName and another tab may have changed it.
  if (!price.empty()) {
    selectedObjectName = name;
    show(buyItem, true);
    show(nextItem, false);
  } else {
    show(buyItem, false);
  }
}

void weaponHandler::offerPreview(const std::string& price) {
  if (priceText) priceText->setText(price);
  show(closePurchase, true);
  show(nextItem, false);
  show(buyItem, true);
}

// The buy and cancel buttons go; the way on to the map comes back.
void weaponHandler::hidePurchase() {
  show(buyItem, false);
  show(closePurchase, false);
  show(nextItem, true);
}

void weaponHandler::clearPendingOf(const std::string& name) {
  const auto clear = [](std::string& price, std::string& pendingName) { price.clear(), pendingName.clear(); };
  // Shirts are told by name and weapons by the catalogue, which also gives their slot; whatever is
  // left is taken as a bike colour. Only the matching pair is cleared, so previews in other tabs
  // survive.
  if (contains(name, "shirt")) return clear(Pending::lastSelectedValue, Pending::lastSelectedValueName);
  if (const shop::WeaponItem* w = shop::weapon(name))
    return w->slot == shop::WeaponSlot::Melee
               ? clear(Pending::lastSelectedBat, Pending::lastSelectedBatName)
               : clear(Pending::lastSelectedPistol, Pending::lastSelectedPistolName);
  clear(Pending::lastSelectedBike, Pending::lastSelectedBikeName);
}

void weaponHandler::endSettledPreviews() {
  // Colours and shirts share one flag: after a shirt is bought while a colour is still pending, it
  // stays true and the colour can still be cancelled.
  purchasingCostume = !Pending::lastSelectedBike.empty() || !Pending::lastSelectedValue.empty();
  axePanelPurchasing = !Pending::lastSelectedBat.empty();
  gunPanelPurchasing = !Pending::lastSelectedPistol.empty();
}

void weaponHandler::resetBikePanlePrice() {
  showPending(Pending::lastSelectedBike, Pending::lastSelectedBikeName);
}

void weaponHandler::resetDressPanlePrice() {
  showPending(Pending::lastSelectedValue, Pending::lastSelectedValueName);
}

// --- Colours and shirts ---

void weaponHandler::outfitClicked(const std::string& argument, bool shirt) {
  if (insufficientPanelActive) return;
  const std::string price = shop::argumentPrice(argument);
  const std::string name = shop::argumentName(argument);
  // These references select the tab's own pair of shared strings, so one path serves both kinds
  // without mixing their previews.
  std::string& pendingPrice = shirt ? Pending::lastSelectedValue : Pending::lastSelectedBike;
  std::string& pendingName = shirt ? Pending::lastSelectedValueName : Pending::lastSelectedBikeName;
  selectedObjectName = name;
  if (dressPlayer) {
    (shirt ? dressPlayer->currentShirt : dressPlayer->currentBikeColor) = name;
    // The model wears the item before ownership is checked, so an unowned one is seen too; the
    // store is written only in the owned branch.
    dressPlayer->dressCode();
  }
  if (owned(engine(), name)) {
    // Choosing an owned item ends this tab's preview, or its old price would return with the tab.
    pendingPrice.clear();
    pendingName.clear();
    if (priceText) priceText->setText("");
    if (SettingsStore* s = storeOf(engine())) {
      s->setString(shirt ? keys::shirtColor : keys::bikeColor, name);
      s->save();
    }
    hidePurchase();
    if (!shirt) show(shirtImage, true);
  } else {
    pendingPrice = price;
    pendingName = name;
    purchasingCostume = true;
    offerPreview(price);
  }
  highlight(shirt ? bikerBarImage : colourBar(), name);
}

void weaponHandler::bikeClicked(const std::string& argument) { outfitClicked(argument, false); }
void weaponHandler::shirt2Clicked(const std::string& argument) { outfitClicked(argument, true); }

void weaponHandler::cancelBikeCostume() {
  // With no outfit preview, the cancel goes to the weapon kinds, melee before guns.
  if (!purchasingCostume) {
    if (axePanelPurchasing) return cancelaxePanelPurchasing();
    if (gunPanelPurchasing) return cancelgunPanelpurchasing();
    return;
  }
  SettingsStore* s = storeOf(engine());
  // The tab in view decides what is reset: the shirt tab goes to "shirt1", a colour tab to
  // "yellow", and with neither in view both are read back from the store.
  const bool shirtShown = shown(shirtImage) && dressPlayer && shown(dressPlayer->shirtPanel);
  const bool colourShown =
      shown(bikeImage) && dressPlayer &&
      (shown(dressPlayer->heavybikeColorPanel) || shown(dressPlayer->harleybikeColorPanel));
  if (shirtShown) {
    if (s) s->setString(keys::shirtColor, "shirt1");
    if (dressPlayer) dressPlayer->currentShirt = "shirt1";
    highlightFirst(bikerBarImage);
    Pending::lastSelectedValue.clear();
    Pending::lastSelectedValueName.clear();
  }
  if (colourShown) {
    if (s) s->setString(keys::bikeColor, "yellow");
    if (dressPlayer) dressPlayer->currentBikeColor = "yellow";
    highlightFirst(colourBar());
  }
  if (!shirtShown && !colourShown && s && dressPlayer) {
    // Cancelled from another tab: the model goes back to what is stored, not an unowned preview.
    dressPlayer->currentShirt = s->getString(keys::shirtColor);
    dressPlayer->currentBikeColor = s->getString(keys::bikeColor);
    Pending::lastSelectedValue.clear();
    Pending::lastSelectedValueName.clear();
  }
  if (s) s->save();
  // Comes after the branches above, which only change names; this call puts them on the model.
  if (dressPlayer) dressPlayer->dressCode();
  show(shirtImage, true);
  show(bikeImage, true);
  Pending::lastSelectedBike.clear();
  Pending::lastSelectedBikeName.clear();
  if (priceText) priceText->setText("");
  hidePurchase();
  purchasingCostume = false;
}

void weaponHandler::resettingBars() {
  SettingsStore* s = storeOf(engine());
  if (!s || !dressPlayer) return;
  const std::string stored = s->getString(keys::bikeColor);
  const bool harley = dressPlayer->harleyShown();
  // The heavy bike offers black but no orange, the Harley orange but no black. A stored "black"
  // therefore becomes "orange" when the Harley is shown, and the reverse; other colours fit both
  // bikes and stay.
  if ((!harley && stored == "orange") || (harley && stored == "black")) {
    s->setString(keys::bikeColor, harley ? "orange" : "black");
    s->save();
    dressPlayer->currentBikeColor = s->getString(keys::bikeColor);
    dressPlayer->dressCode();
  }
  // The highlights follow the stored choice, not a preview. They are set after the swap, since the
  // old colour would match no button on this bike.
  highlight(colourBar(), s->getString(keys::bikeColor));
  highlight(bikerBarImage, s->getString(keys::shirtColor));
}

void weaponHandler::resetTexture() {
  const auto lock = [this](SceneObject* icon, const std::string& item) {
    // An icon shows while its item is not owned. Ownership is kept by colour name alone, so buying
    // "red" removes the lock on both bikes.
    show(icon, !owned(engine(), item));
  };
  lock(greyBikeLock, "grey");
  lock(redBikeLock, "red");
  lock(blueBikeLock, "blue");
  lock(blackBikeLock, "black");
  lock(greyHarleyLock, "grey");
  lock(redHarleyLock, "red");
  lock(blueHarleyLock, "blue");
  lock(orangeHarleyLock, "orange");
  // Shirt names count from 1 and the vector from 0: shirtsLock[0] belongs to "shirt1".
  for (std::size_t i = 0; i < shirtsLock.size(); ++i) lock(shirtsLock[i], "shirt" + std::to_string(i + 1));
  weaponLocks();
}

// --- Buying ---

void weaponHandler::chooseOwned(const std::string& name) {
  SettingsStore* s = storeOf(engine());
  if (!s) return;
  // The stored gun number is 0 for the pistol, 1 for the shotgun and 2 for the missile launcher.
  // Below, melee stores 1 for the axe and 2 for a coloured bat, whose name is stored as well.
  if (contains(name, "shotgun")) {
    s->setInt(keys::pistolSelect, 1);
  } else if (contains(name, "missile")) {
    s->setInt(keys::pistolSelect, 2);
  } else if (name == "pistol") {
    s->setInt(keys::pistolSelect, 0);
  }
  if (contains(name, "axe")) {
    s->setInt(keys::batSelect, 1);
  } else if (contains(name, "Bat")) {
    s->setInt(keys::batSelect, 2);
    s->setString(keys::batColor, name);
  }
  // A bat's name can contain a colour word, so names with "Bat" are ruled out; otherwise choosing
  // a bat would overwrite the bike's colour.
  const bool colour = !contains(name, "Bat") &&
                      (contains(name, "yellow") || contains(name, "red") || contains(name, "black") ||
                       contains(name, "blue") || contains(name, "orange") || contains(name, "grey"));
  if (contains(name, "shirt")) {
    s->setString(keys::shirtColor, name);
    if (dressPlayer) dressPlayer->currentShirt = name;
  } else if (colour) {
    s->setString(keys::bikeColor, name);
    if (dressPlayer) dressPlayer->currentBikeColor = name;
  }
  if (dressPlayer) dressPlayer->dressCode();
}

void weaponHandler::bikeBuyBtn() {
  if (insufficientPanelActive) return;
  SettingsStore* s = storeOf(engine());
  if (!s || !priceText) return;
  const std::string name = selectedObjectName;
  // The price is read back from the text on screen, so the text must be cleared only after this.
  // An empty name or a negative value stops the purchase.
  const int price = shop::priceValue(priceText->text());
  if (name.empty() || price < 0) return;
  if (owned(engine(), name)) {
    // Owned already (bought on another visit of the tab): choose it, charge nothing.
    chooseOwned(name);
    s->save();
    clearPendingOf(name);
    endSettledPreviews();
    priceText->setText("");
    hidePurchase();
    return;
  }
  const int balance = s->getInt(keys::cash);
  // A balance equal to the price is enough and leaves 0. When it falls short nothing is charged
  // and the pending preview is kept; the flag blocks outfit clicks and buying until the panel is
  // closed.
  if (balance < price) {
    show(insufficientCash, true);
    insufficientPanelActive = true;
    SideBannerAds::showMediumRectangle(engine());
    return;
  }
  playEffect(engine(), audioSource, purchaseSound);
  const int after = balance - price;
  s->setInt(keys::cash, after);
  s->save();
  chooseOwned(name);
  if (contains(name, "shotgun")) setFlag(*s, keys::shotgunUnlocked, true);
  setFlag(*s, purchasedKey(name), true);
  // Relies on chooseOwned having stored the name already: a bought colour now equals the stored
  // one. Weapons meet neither test, so the count covers shirts and colours only.
  if (contains(name, "shirt") || s->getString(keys::bikeColor) == name)
    s->setInt(keys::ownBikeCostume, s->getInt(keys::ownBikeCostume) + 1);
  s->save();
  priceText->setText("");
  // The pending strings must be cleared before endSettledPreviews, which derives its flags from
  // them. resetTexture follows the purchase flag, so the new item's lock goes.
  clearPendingOf(name);
  endSettledPreviews();
  hidePurchase();
  resetTexture();
  // The store already holds the new balance; the old one is kept here only as the start of the
  // count-down in onFrame.
  cash2 = balance;
  updatedCash = after;
  startAnimatingCash = true;
}

void weaponHandler::noInsufficientPanel() {
  show(insufficientCash, false);
  insufficientPanelActive = false;
  SideBannerAds::hideMediumRectangle(engine());
}

void weaponHandler::YesInsufficientPanel() {
  // Closes this panel first, which also lifts its block on clicks and hides its ad, before the
  // cash offer opens and sets a block of its own.
  noInsufficientPanel();
  if (dressPlayer) dressPlayer->cashBundleFtn();
}

} // namespace dr::game
