#pragma once
// The ad service of a machine without an ad network: it logs every request by name and answers
// as configured. By default nothing is available (no interstitial, banner or app-open ad is ever
// on screen), and a rewarded video completes at once, so rewards still work offline.
// Request names: "initialise", "interstitial", "rewarded", "banner", "hideBanner", "mrec",
// "hideMrec", "appOpen", "review".

#include "engine/platform/AdService.h"

#include <map>
#include <vector>

namespace dr {

class OfflineAdService : public AdService {
public:
  void initialise() override { note("initialise"); }
  bool isInterstitialAvailable() const override { return interstitialAvailable; }
  void showInterstitial() override { note("interstitial"); }
  bool isRewardedAvailable() const override { return rewardedAvailable; }
  void showRewarded(std::function<void(bool, const std::string&)> done) override;
  void showBanner(BannerPosition position, const std::string& type) override;
  void hideBanner() override;
  bool isBannerShown() const override { return bannerShown_; }
  void showMediumRectangle() override;
  void hideMediumRectangle() override;
  bool isMediumRectangleShown() const { return mrecShown_; }
  bool isAppOpenAvailable() const override { return appOpenAvailable; }
  void showAppOpenIfAvailable() override { note("appOpen"); }
  void requestReview(std::function<void(bool)> done) override;

  // What the service offers (tests and scripts change these).
  bool interstitialAvailable = false;
  bool rewardedAvailable = true;
  bool rewardedCompletes = true;
  bool appOpenAvailable = false;
  // Banners are requested but never shown unless this is set.
  bool showsBanners = false;

  // Every name a request is logged under.
  static const std::vector<std::string>& requestNames();
  int requests(const std::string& name) const;
  const std::vector<std::string>& log() const { return log_; }
  const std::map<std::string, int>& counts() const { return counts_; }

private:
  void note(const std::string& name);
  std::vector<std::string> log_;
  std::map<std::string, int> counts_;
  bool bannerShown_ = false;
  bool mrecShown_ = false;
};

} // namespace dr
