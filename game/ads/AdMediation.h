#pragma once
// The game's calls to the advertising mediation layer (the platform's AdService): banners by
// position, rewarded videos, the app-open ad, and the flag `rewardonce` that stays up for a while
// after a full-screen ad (10 s after an interstitial, 15 s after a rewarded video; delayed calls of
// game time) so that no app-open ad follows one. Every call is harmless without an ad service.
// Class-level fields: in shared::AdMediation (game/core/RaceState.h).

#include "engine/platform/AdService.h"
#include "game/core/RaceState.h"

#include <functional>
#include <string>

namespace dr {
class Engine;
}

namespace dr::game {

class AdMediation : public shared::AdMediation {
public:
  static constexpr float kAfterInterstitial = 10.0f; // seconds
  static constexpr float kAfterRewarded = 15.0f;

  // Starts the mediation layer (loads the first ads); again is harmless.
  static void initialise(Engine& engine);
  static bool bannerOnScreen(Engine& engine);
  // A banner of `type` ("Banner") at `position`.
  static void showBanner(Engine& engine, BannerPosition position, const std::string& type = "Banner");
  static bool rewardedAvailable(Engine& engine);
  // Shows a rewarded video; `done(completed, advertiser)` runs when it closes, completed when it was
  // watched to the end. Raises `rewardonce` for kAfterRewarded seconds.
  static void showRewarded(Engine& engine,
                           std::function<void(bool completed, const std::string& advertiser)> done);
  static bool appOpenAvailable(Engine& engine);
  static void showAppOpen(Engine& engine);
  // A full-screen ad went up: `rewardonce` until `seconds` from now (a later ad restarts the wait).
  static void fullScreenShown(Engine& engine, float seconds);
};

} // namespace dr::game
