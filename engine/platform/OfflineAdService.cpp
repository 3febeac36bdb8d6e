/*
 * Banner views live in one map keyed by id: creation stores a view hidden, loading or showing
 * marks it shown, destroying erases it, and a call with an id not in the map does nothing.
 * Callbacks run before the call returns, with answers read from the public fields at that moment,
 * so a test sets those fields first. The single banner is a separate flag that the views never
 * touch.
 */
#include "engine/platform/OfflineAdService.h"

namespace dr {

void OfflineAdService::showRewarded(std::function<void(bool, const std::string&)> done) {
  log_.note("rewarded");
  if (done) done(rewardedAvailable && rewardedCompletes, "offline");
}

void OfflineAdService::showBanner(BannerPosition, const std::string&) {
  log_.note("banner");
  // A request made while showsBanners is false also clears a banner shown earlier.
  bannerShown_ = showsBanners;
}

void OfflineAdService::hideBanner() {
  log_.note("hideBanner");
  bannerShown_ = false;
}

BannerViewId OfflineAdService::createBannerView(const std::string& unitId, BannerSize size, BannerPlacement) {
  // Ids count up from 1 and are not reused after a view is destroyed.
  const BannerViewId id = nextView_++;
  views_[id] = View{unitId, size};
  return id;
}

void OfflineAdService::show(View& view) {
  view.shown = true;
  if (view.size == BannerSize::MediumRectangle) log_.note("mrec");
}

void OfflineAdService::loadBannerView(BannerViewId id, BannerViewHandlers handlers) {
  auto it = views_.find(id);
  if (it == views_.end()) return;
  log_.note("bannerLoad");
  if (failingUnits.count(it->second.unit)) {
    if (handlers.failed) handlers.failed("No fill.", "offline");
    return;
  }
  show(it->second);
  if (handlers.loaded) handlers.loaded();
}

void OfflineAdService::showBannerView(BannerViewId id) {
  if (auto it = views_.find(id); it != views_.end()) show(it->second);
}

void OfflineAdService::hideBannerView(BannerViewId id) {
  auto it = views_.find(id);
  if (it == views_.end()) return;
  it->second.shown = false;
  if (it->second.size == BannerSize::MediumRectangle) log_.note("hideMrec");
}

void OfflineAdService::destroyBannerView(BannerViewId id) { views_.erase(id); }

bool OfflineAdService::isMediumRectangleShown() const {
  for (const auto& [id, view] : views_)
    if (view.shown && view.size == BannerSize::MediumRectangle) return true;
  return false;
}

void OfflineAdService::requestReviewFlow(std::function<void(bool)> done) {
  log_.note("review");
  if (done) done(reviewGranted);
}

void OfflineAdService::launchReviewFlow(std::function<void()> done) {
  log_.note("reviewLaunch");
  if (done) done();
}

} // namespace dr
