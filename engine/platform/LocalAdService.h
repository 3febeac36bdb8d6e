#pragma once
// The desktop's ad service: it stocks and shows the game's own house ads, on its own clock (seconds
// of real time, advanced frame by frame by whoever runs the game) and its own seeded random stream,
// so that a run with the same seed and input shows the same ads at the same moments.
//
// Stock: after initialise(), the interstitial, the rewarded video and the app-open ad each load
// (AdConfig::loadSeconds); a load fills with chance AdConfig::fill, else it is tried again after
// retrySeconds. Showing one spends it and starts the next load. The mediation banner loads the same
// way when first asked for. SDK banner views load in loadSeconds and fail with their price tier's
// chance (the unit identifiers of AdConfig tell the tier).
//
// On screen: one full-screen ad at a time (a later one waits for the first to close, and a second
// interstitial or app-open ad while one is up is not shown at all): an
// interstitial or app-open ad closable after countdownSeconds, a rewarded video that completes
// after videoSeconds (and closes itself) or is closed early by the player, or the review dialog.
// screen() tells a drawer what to show; the drawer's buttons call closeFullScreen() and
// answerReview(). With ads off nothing loads, nothing shows and review requests are refused.

#include "engine/platform/AdConfig.h"
#include "engine/platform/AdRequestLog.h"
#include "engine/platform/AdService.h"

#include <cstdint>
#include <deque>
#include <map>
#include <random>

namespace dr {

class UrlOpener;

class LocalAdService final : public AdService {
public:
  static constexpr const char* kAdvertiser = "Dust Riders house ads";

  explicit LocalAdService(AdConfig config = {}, std::uint32_t seed = 1);

  // Takes effect at once; switching ads off empties the stock and takes the banners down.
  void configure(const AdConfig& config);
  const AdConfig& config() const { return config_; }
  void seed(std::uint32_t seed) { random_.seed(seed); }
  // The review dialog's "rate" opens `url` through `opener` (not owned; may be null).
  void setStorePage(UrlOpener* opener, std::string url) {
    opener_ = opener;
    storePage_ = std::move(url);
  }

  // Moves the service's clock on and delivers what came due (loads, a video's end, review answers).
  void advance(double seconds);
  double now() const { return now_; }

  void initialise() override;
  bool isInterstitialAvailable() const override { return interstitial_.ready; }
  void showInterstitial() override;
  bool isRewardedAvailable() const override { return rewarded_.ready; }
  void showRewarded(std::function<void(bool, const std::string&)> done) override;
  void showBanner(BannerPosition position, const std::string& type) override;
  void hideBanner() override;
  bool isBannerShown() const override { return banner_.shown; }
  bool isAppOpenAvailable() const override { return appOpen_.ready; }
  void showAppOpenIfAvailable() override;

  BannerViewId createBannerView(const std::string& unitId, BannerSize size,
                                BannerPlacement placement) override;
  void loadBannerView(BannerViewId view, BannerViewHandlers handlers) override;
  void showBannerView(BannerViewId view) override;
  void hideBannerView(BannerViewId view) override;
  void destroyBannerView(BannerViewId view) override;

  void requestReviewFlow(std::function<void(bool)> done) override;
  void launchReviewFlow(std::function<void()> done) override;

  AdScreen screen() const override;
  void closeFullScreen() override;
  void answerReview(bool rate) override;

  // Scripts and the autopilot: the running video plays to its end now.
  void finishVideo();
  // What waits behind the ad on screen.
  std::size_t fullScreenQueued() const { return fullScreens_.empty() ? 0 : fullScreens_.size() - 1; }
  std::size_t viewCount() const { return views_.size(); }
  bool initialised() const { return initialised_; }
  const AdRequestLog& requests() const { return log_; }

private:
  // One kind of ad in stock or on its way.
  struct Stock {
    bool ready = false;
    bool loading = false;
    double dueAt = 0.0; // when the running load ends
    int creative = 0;
  };
  struct FullScreen {
    AdScreen::FullScreen kind;
    int creative = 0;
    float seconds = 0.0f;
    double shownAt = -1.0; // when it came to the front
    std::function<void(bool, const std::string&)> videoDone = nullptr;
    std::function<void()> reviewDone = nullptr;
  };
  struct View {
    std::string unit;
    BannerSize size;
    BannerPlacement placement;
    BannerViewHandlers handlers;
    bool shown = false;
    bool loading = false;
    double dueAt = 0.0;
    int creative = 0;
  };
  struct Banner {
    Stock stock;
    bool wanted = false; // asked for and not hidden since
    bool shown = false;
    BannerPosition position = BannerPosition::TopRight;
  };
  struct ReviewRequest {
    double dueAt;
    std::function<void(bool)> done;
  };

  double draw(); // 0 <= x < 1
  int creative() { return static_cast<int>(random_() % 100000u); }
  void startLoad(Stock& stock);
  // True when the load came due now and filled.
  bool finishLoad(Stock& stock);
  void push(FullScreen f);
  // An ad of `kind` is on screen or waits for its turn.
  bool waiting(AdScreen::FullScreen kind) const;
  void closeFront(bool completed);
  void showView(View& view);
  float failureOf(const std::string& unit) const;

  AdConfig config_;
  std::mt19937 random_;
  double now_ = 0.0;
  bool initialised_ = false;
  Stock interstitial_, rewarded_, appOpen_;
  Banner banner_;
  std::deque<FullScreen> fullScreens_;
  std::map<BannerViewId, View> views_;
  BannerViewId nextView_ = 1;
  std::vector<ReviewRequest> reviews_;
  UrlOpener* opener_ = nullptr;
  std::string storePage_;
  AdRequestLog log_;
};

} // namespace dr
