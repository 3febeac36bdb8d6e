#include "game/ads/SideBannerAds.h"

#include "engine/core/Engine.h"
#include "engine/platform/AdService.h"

namespace dr::game {

void SideBannerAds::inspect(Inspector& in) {
  DR_FIELD(in, shown);
  DR_FIELD(in, hidden);
  DR_OPERATION(in, ShowBannerMRECT);
  DR_OPERATION(in, HideBannerMRECT);
}

void SideBannerAds::onCreate() {
  if (!Instance) Instance = this;
}

void SideBannerAds::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SideBannerAds::ShowBannerMRECT() {
  ++shown;
  if (AdService* ads = engine().services().ads) ads->showMediumRectangle();
}

void SideBannerAds::HideBannerMRECT() {
  ++hidden;
  if (AdService* ads = engine().services().ads) ads->hideMediumRectangle();
}

void SideBannerAds::hideMediumRectangle(Engine& engine) {
  if (Instance) return Instance->HideBannerMRECT();
  if (AdService* ads = engine.services().ads) ads->hideMediumRectangle();
}

} // namespace dr::game
