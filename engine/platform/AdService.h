#pragma once
// The advertising and store services the game asks for at its placements: interstitials,
// rewarded videos, banners, the medium rectangle, the app-open ad and the review prompt. The
// desktop build has no ad network; OfflineAdService answers in its place and logs every request,
// so that scripts and tests can see which placements the game asked for.

#include <functional>
#include <string>

namespace dr {

enum class BannerPosition { TopLeft, TopRight, TopCenter, BottomLeft, BottomRight, BottomCenter };

class AdService {
public:
  virtual ~AdService() = default;

  virtual void initialise() = 0;
  virtual bool isInterstitialAvailable() const = 0;
  virtual void showInterstitial() = 0;
  virtual bool isRewardedAvailable() const = 0;
  // `done(completed, advertiser)` runs on the main thread, possibly before this returns.
  virtual void showRewarded(std::function<void(bool completed, const std::string& advertiser)> done) = 0;
  virtual void showBanner(BannerPosition position, const std::string& type) = 0;
  virtual void hideBanner() = 0;
  virtual bool isBannerShown() const = 0;
  virtual void showMediumRectangle() = 0;
  virtual void hideMediumRectangle() = 0;
  virtual bool isAppOpenAvailable() const = 0;
  virtual void showAppOpenIfAvailable() = 0;
  // The store's review flow: request, then launch; `done(ok)` when it has finished.
  virtual void requestReview(std::function<void(bool ok)> done) = 0;
};

} // namespace dr
