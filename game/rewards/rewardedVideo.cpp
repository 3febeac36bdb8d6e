/*
 * Pays out a rewarded offer in two steps linked by the settings store. rewardedVideoFtn saves the
 * chosen item's name, and onFrame waits for the GetReward flag, looks the saved name up among the
 * offers and credits the match. In a scene whose name contains "desert" the reward is also applied
 * to the running race.
 */
#include "game/rewards/rewardedVideo.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiImage.h"
#include "game/camera/PhycamViews.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/rewards/OfferActions.h"

namespace dr::game {

// Matches by substring and the first hit wins, so the order of kOffers matters if two parts fit
// one name.
const rewardedVideo::Offer* rewardedVideo::offerFor(const std::string& itemName) {
  for (const Offer& o : kOffers)
    if (itemName.find(o.part) != std::string::npos) return &o;
  return nullptr;
}

void rewardedVideo::inspect(Inspector& in) {
  DR_FIELD(in, currentItemName);
  DR_FIELD(in, noOfItemPurchased);
}

void rewardedVideo::rewardedVideoFtn(const std::string& itemName) {
  currentItemName = itemName;
  if (SettingsStore* store = engine().services().store) {
    store->setString(keys::currentlyPurchasedItem, itemName);
    store->save();
  }
}

void rewardedVideo::onFrame() {
  SettingsStore* store = engine().services().store;
  if (!store || !isFlagSet(*store, keys::GetReward)) return;
  // The flag is cleared and saved before paying, so one reward is not paid again on the next
  // frame.
  store->setString(keys::GetReward, "false");
  store->save();
  const Offer* offer = offerFor(store->getString(keys::currentlyPurchasedItem));
  if (!offer) return;
  noOfItemPurchased = offer->amount;
  store->addInt(offer->key, offer->amount);
  store->save();
  if (engine().sceneName().find("desert") == std::string::npos) return;
  const std::string part = offer->part;
  if (part == "time") timerCollection();
  if (part == "boost") boostCollection();
  applyInRace(engine(), offer->key);
}

void rewardedVideo::timerCollection() {
  const SettingsStore* store = engine().services().store;
  if (!store) return;
  // Reads the total after the credit, so the new gauge starts full with the reward included.
  shared::PhycamViews::startedValue = static_cast<float>(store->getInt(keys::timers));
  shared::PhycamViews::updatedValue = 0.0f;
  if (PhycamViews* cam = PhycamViews::instance)
    if (cam->timerFG) cam->timerFG->setFillAmount(1.0f);
}

void rewardedVideo::boostCollection() {
  const SettingsStore* store = engine().services().store;
  if (!store) return;
  shared::weaponAI::startedValue = static_cast<float>(store->getInt(keys::boosts));
  shared::weaponAI::updatedValue = 0.0f;
}

} // namespace dr::game
