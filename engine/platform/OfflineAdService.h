#pragma once
// An ad service that answers at once, as it is told (tests): by default nothing is in stock but the
// rewarded video, which completes as soon as it is shown; banner views load at once unless their
// unit is listed as failing; the review flow is granted at once. It logs every request.

#include "engine/platform/AdRequestLog.h"
#include "engine/platform/AdService.h"

#include <map>
#include <set>
#include <vector>

namespace dr {

class OfflineAdService : public AdService {
public:
  void initialise() override { log_.note("initialise"); }
  bool isInterstitialAvailable() const override { return interstitialAvailable; }
  void showInterstitial() override { log_.note("interstitial"); }
  bool isRewardedAvailable() const override { return rewardedAvailable; }
  void showRewarded(std::function<void(bool, const std::string&)> done) override;
  void showBanner(BannerPosition position, const std::string& type) override;
  void hideBanner() override;
  bool isBannerShown() const override { return bannerShown_; }
  bool isAppOpenAvailable() const override { return appOpenAvailable; }
  void showAppOpenIfAvailable() override { log_.note("appOpen"); }

  BannerViewId createBannerView(const std::string& unitId, BannerSize size,
                                BannerPlacement placement) override;
  void loadBannerView(BannerViewId view, BannerViewHandlers handlers) override;
  void showBannerView(BannerViewId view) override;
  void hideBannerView(BannerViewId view) override;
  void destroyBannerView(BannerViewId view) override;

  void requestReviewFlow(std::function<void(bool)> done) override;
  void launchReviewFlow(std::function<void()> done) override;

  // What the service offers (tests change these).
  bool interstitialAvailable = false;
  bool rewardedAvailable = true;
  bool rewardedCompletes = true;
  bool appOpenAvailable = false;
  bool showsBanners = false; // the mediation banner is requested but never shows unless set
  bool reviewGranted = true;
  std::set<std::string> failingUnits; // banner view units whose loads fail

  int requests(const std::string& name) const { return log_.count(name); }
  const std::vector<std::string>& log() const { return log_.log(); }
  // The medium-rectangle view on screen, if any.
  bool isMediumRectangleShown() const;
  // How many banner views exist now.
  std::size_t viewCount() const { return views_.size(); }

private:
  struct View {
    std::string unit;
    BannerSize size;
    bool shown = false;
  };
  void show(View& view);
  AdRequestLog log_;
  std::map<BannerViewId, View> views_;
  BannerViewId nextView_ = 1;
  bool bannerShown_ = false;
};

} // namespace dr
