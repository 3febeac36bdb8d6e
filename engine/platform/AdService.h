#pragma once
// The advertising and store services the game asks for at its placements: the mediation layer
// (interstitials, rewarded videos, the app-open ad, banners by position), the mobile SDK's banner
// views (load, loaded or failed, show, hide, destroy), and the store's review flow. The desktop
// has no ad network: LocalAdService stocks and shows the game's own house ads; OfflineAdService
// answers at once as told (tests). Every callback runs on the main thread.

#include <functional>
#include <string>

namespace dr {

enum class BannerPosition { TopLeft, TopRight, TopCenter, BottomLeft, BottomRight, BottomCenter };

// What a banner view is, and where the SDK puts it.
enum class BannerSize { MediumRectangle, SmartBanner, AdaptiveBanner };
enum class BannerPlacement { Top, BottomLeft };

// 0 is no view.
using BannerViewId = int;

struct BannerViewHandlers {
  std::function<void()> loaded;
  std::function<void(const std::string& error, const std::string& response)> failed;
};

// What the service has on screen now, for whoever draws it.
struct AdScreen {
  enum class FullScreen { None, Interstitial, Rewarded, AppOpen, Review };
  FullScreen fullScreen = FullScreen::None;
  int creative = 0;         // which house ad (any whole number; the drawer picks by it)
  float secondsLeft = 0.0f; // until it may be closed (interstitial, app-open), or of the video
  float seconds = 0.0f;     // the whole countdown or video
  bool closable = false;    // the close button shows
  bool bannerShown = false; // the mediation layer's banner
  BannerPosition bannerPosition = BannerPosition::TopRight;
  int bannerCreative = 0;
  BannerViewId viewShown = 0; // an SDK banner view on screen
  BannerSize viewSize = BannerSize::MediumRectangle;
  BannerPlacement viewPlacement = BannerPlacement::BottomLeft;
  int viewCreative = 0;
};

// "", "interstitial", "rewarded", "appOpen" or "review": the names scripts and the dump use.
inline const char* fullScreenName(AdScreen::FullScreen kind) {
  switch (kind) {
  case AdScreen::FullScreen::Interstitial:
    return "interstitial";
  case AdScreen::FullScreen::Rewarded:
    return "rewarded";
  case AdScreen::FullScreen::AppOpen:
    return "appOpen";
  case AdScreen::FullScreen::Review:
    return "review";
  case AdScreen::FullScreen::None:
    break;
  }
  return "";
}

class AdService {
public:
  virtual ~AdService() = default;

  // --- Mediation layer ---
  virtual void initialise() = 0;
  virtual bool isInterstitialAvailable() const = 0;
  virtual void showInterstitial() = 0;
  virtual bool isRewardedAvailable() const = 0;
  // `done(completed, advertiser)` when the video closes: completed when it was watched to the end.
  virtual void showRewarded(std::function<void(bool completed, const std::string& advertiser)> done) = 0;
  virtual void showBanner(BannerPosition position, const std::string& type) = 0;
  virtual void hideBanner() = 0;
  virtual bool isBannerShown() const = 0;
  // --- App-open ad manager ---
  virtual bool isAppOpenAvailable() const = 0;
  virtual void showAppOpenIfAvailable() = 0;

  // --- The mobile SDK's banner views ---
  virtual BannerViewId createBannerView(const std::string& unitId, BannerSize size,
                                        BannerPlacement placement) = 0;
  // Loads with a default request; the view shows itself once loaded. The handlers are the view's
  // until it is destroyed.
  virtual void loadBannerView(BannerViewId view, BannerViewHandlers handlers) = 0;
  virtual void showBannerView(BannerViewId view) = 0;
  virtual void hideBannerView(BannerViewId view) = 0;
  // Drops the view and its handlers (no callback comes after this).
  virtual void destroyBannerView(BannerViewId view) = 0;

  // --- The store's review service: request a flow, then launch it ---
  virtual void requestReviewFlow(std::function<void(bool ok)> done) = 0;
  virtual void launchReviewFlow(std::function<void()> done) = 0;

  // --- For the drawing and the player's buttons ---
  virtual AdScreen screen() const { return {}; }
  // The player's close button (a video closed before its end pays nothing).
  virtual void closeFullScreen() {}
  // The review dialog's answer: `rate` opens the game's store page.
  virtual void answerReview(bool /*rate*/) {}
};

} // namespace dr
