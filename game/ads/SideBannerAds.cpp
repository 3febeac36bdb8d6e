#include "game/ads/SideBannerAds.h"

#include "engine/core/Engine.h"
#include "engine/platform/AdService.h"

namespace dr::game {

void SideBannerAds::inspect(Inspector& in) {
  in.field("shown", &shown);
  in.field("hidden", &hidden);
  in.operation("ShowBannerMRECT", [this](const std::string&) { ShowBannerMRECT(); });
  in.operation("HideBannerMRECT", [this](const std::string&) { HideBannerMRECT(); });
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
