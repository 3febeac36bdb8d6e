/*
 * Forwards the game's advertising calls to the engine's ad service, looked up on each call, and
 * does nothing or answers false when there is none. It also keeps `rewardonce`, which
 * fullScreenShown() raises at once and a delayed call lowers.
 */
#include "game/ads/AdMediation.h"

#include "engine/core/Engine.h"

namespace dr::game {

namespace {

AdService* service(Engine& engine) { return engine.services().ads; }

// The clearing call belongs to the flag, not to a component, so it outlives scene changes.
const void* const kFlagOwner = &shared::AdMediation::rewardonce;

} // namespace

void AdMediation::initialise(Engine& engine) {
  if (AdService* ads = service(engine)) ads->initialise();
}

bool AdMediation::bannerOnScreen(Engine& engine) {
  AdService* ads = service(engine);
  return ads && ads->isBannerShown();
}

void AdMediation::showBanner(Engine& engine, BannerPosition position, const std::string& type) {
  if (AdService* ads = service(engine)) ads->showBanner(position, type);
}

bool AdMediation::rewardedAvailable(Engine& engine) {
  AdService* ads = service(engine);
  return ads && ads->isRewardedAvailable();
}

void AdMediation::showRewarded(Engine& engine, std::function<void(bool, const std::string&)> done) {
  AdService* ads = service(engine);
  // Without a service, `done` is never called and the flag stays as it was.
  if (!ads) return;
  fullScreenShown(engine, kAfterRewarded);
  ads->showRewarded(std::move(done));
}

bool AdMediation::appOpenAvailable(Engine& engine) {
  AdService* ads = service(engine);
  return ads && ads->isAppOpenAvailable();
}

void AdMediation::showAppOpen(Engine& engine) {
  if (AdService* ads = service(engine)) ads->showAppOpenIfAvailable();
}

void AdMediation::fullScreenShown(Engine& engine, float seconds) {
  rewardonce = true;
  // Drops the wait of an earlier ad, which would lower the flag too soon: with 15 s started at 0
  // and 10 s started at 12, the flag must fall at 22, not 15.
  engine.delayedCalls().cancel(kFlagOwner, "rewardonce");
  engine.delayedCalls().schedule(kFlagOwner, "rewardonce", seconds, 0.0f, [] { rewardonce = false; });
}

} // namespace dr::game
