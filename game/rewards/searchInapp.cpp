/*
 * Serves the offer buttons of a scene. A video press hands on the button's name, shows the video
 * and, when it closes completed, sets GetReward in the profile; the stock itself is not paid here.
 * A coin press takes the price from the stored cash, adds the stock and saves both together, then
 * in the race scene applies the purchase at once. Both paths go through the settings store, so
 * neither result depends on this component staying alive.
 */
#include "game/rewards/searchInapp.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdMediation.h"
#include "game/core/ProfileKeys.h"
#include "game/menu/MenuAudio.h"
#include "game/rewards/OfferActions.h"
#include "game/rewards/rewardedVideo.h"

namespace dr::game {

namespace {

struct CashOffer {
  const char* button;
  const char* key;
};
constexpr CashOffer kCashOffers[] = {{"boost_coin", keys::boosts}, {"helmet_coin", keys::helmets},
                                     {"timer_coin", keys::timers}, {"shield_coin", keys::shields},
                                     {"bullet_coin", keys::ammos}, {"missile_coin", keys::missile}};

// The whole name has to match: "boost_coin" gives keys::boosts, while "boost" gives nullptr.
const char* cashOfferKey(const std::string& button) {
  for (const CashOffer& o : kCashOffers)
    if (button == o.button) return o.key;
  return nullptr;
}

} // namespace

void searchInapp::inspect(Inspector& in) {
  DR_FIELD(in, isGamePlay);
  DR_FIELD(in, prefName);
  DR_OPERATION_ARG(in, mediationVideoFtn);
}

// Looks the "inapp" object up once, so it has to exist by now. Without it both pointers stay null
// and mediationVideoFtn writes the name to the store itself.
void searchInapp::onCreate() {
  inappObject = engine().find("inapp");
  rewardedVideoScript = inappObject ? inappObject->get<rewardedVideo>() : nullptr;
  isGamePlay = engine().sceneName() == "desert";
}

void searchInapp::mediationVideoFtn(const std::string& buttonName) {
  if (clickSound && !soundOff(engine())) clickSound->playOneShot(clickSound->clipName());
  if (!AdMediation::rewardedAvailable(engine())) {
    if (UiSystem* ui = engine().services().ui) ui->showToast("Connection Error", kToastSeconds);
    return;
  }
  // The offer's name is passed on before the video starts, so that it is known by the time the
  // reward falls due.
  if (rewardedVideoScript) {
    rewardedVideoScript->rewardedVideoFtn(buttonName);
  } else if (SettingsStore* store = engine().services().store) {
    store->setString(keys::currentlyPurchasedItem, buttonName);
    store->save();
  }
  // The video may close after this scene has gone: the due reward is the profile's, not ours.
  Engine* e = &engine();
  AdMediation::showRewarded(engine(), [e](bool completed, const std::string& advertiser) {
    markRewardDue(*e, completed, advertiser);
  });
}

void searchInapp::CompleteMethod(bool completed, const std::string& advertiser) {
  markRewardDue(engine(), completed, advertiser);
}

void searchInapp::markRewardDue(Engine& engine, bool completed, const std::string& advertiser) {
  engine.log().info("Closed rewarded from: " + advertiser + " -> Completed " +
                    (completed ? "True" : "False"));
  if (!completed) return;
  if (SettingsStore* store = engine.services().store) {
    store->setString(keys::GetReward, "true");
    store->save();
  }
}

void searchInapp::purchaseWithCoins(const std::string& buttonName, int info) {
  // An unknown button charges nothing (rather than buying the previous offer's stock again).
  const char* key = cashOfferKey(buttonName);
  SettingsStore* store = engine().services().store;
  if (!key || !store) return;
  prefName = key;
  // Exactly 500 cash is enough, 499 is refused. prefName is already set here, so it names the last
  // offer asked for even when nothing was bought.
  if (store->getInt(keys::cash) < kPrice) return;
  store->addInt(keys::cash, -kPrice);
  store->addInt(key, info);
  store->save();
  if (!isGamePlay) return;
  if (prefName == keys::timers && rewardedVideoScript) rewardedVideoScript->timerCollection();
  applyInRace(engine(), prefName);
}

} // namespace dr::game
