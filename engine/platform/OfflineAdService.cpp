#include "engine/platform/OfflineAdService.h"

namespace dr {

void OfflineAdService::note(const std::string& name) {
  log_.push_back(name);
  ++counts_[name];
}

const std::vector<std::string>& OfflineAdService::requestNames() {
  static const std::vector<std::string> names = {"initialise", "interstitial", "rewarded",
                                                 "banner",     "hideBanner",   "mrec",
                                                 "hideMrec",   "appOpen",      "review"};
  return names;
}

int OfflineAdService::requests(const std::string& name) const {
  auto it = counts_.find(name);
  return it == counts_.end() ? 0 : it->second;
}

void OfflineAdService::showRewarded(std::function<void(bool, const std::string&)> done) {
  note("rewarded");
  if (done) done(rewardedAvailable && rewardedCompletes, "offline");
}

void OfflineAdService::showBanner(BannerPosition, const std::string&) {
  note("banner");
  bannerShown_ = showsBanners;
}

void OfflineAdService::hideBanner() {
  note("hideBanner");
  bannerShown_ = false;
}

void OfflineAdService::showMediumRectangle() {
  note("mrec");
  mrecShown_ = true;
}

void OfflineAdService::hideMediumRectangle() {
  note("hideMrec");
  mrecShown_ = false;
}

void OfflineAdService::requestReview(std::function<void(bool)> done) {
  note("review");
  if (done) done(true);
}

} // namespace dr
