#pragma once
// The medium rectangle (300 × 250, bottom left) over menus, pause and end screens, loaded straight
// from the ad SDK's banner views with three ad units of falling price floor: high, medium and low
// (`bannerIdAll`). A failed tier hands over to the next one down for the rest of the process (one
// automatic retry after a high failure, one after a medium failure). An unchanged request re-shows
// the view it has; `forceReload` loads afresh every time.
//
// One instance for the process: ensure() makes it on an object kept across scene loads and
// publishes it as `Instance`. The unit identifiers are the publisher's account data, read from the
// player's settings file on creation when the scene left them empty.

#include "engine/core/Component.h"
#include "engine/platform/AdService.h"

#include <functional>
#include <memory>
#include <string>

namespace dr::game {

enum class BannerType { Banner, SmartBanner, Adaptive };

class SideBannerAds : public Component {
public:
  static inline SideBannerAds* Instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { Instance = nullptr; });
  }
  // The process's instance, made (kept across scene loads) when there is none.
  static SideBannerAds& ensure(Engine& engine);
  // Shorthands for the placements: ensure(engine).ShowBannerMRECT() / HideBannerMRECT().
  static void showMediumRectangle(Engine& engine);
  static void hideMediumRectangle(Engine& engine);

  DR_COMPONENT_NAME(SideBannerAds)
  void inspect(Inspector& in) override;

  using Result = std::function<void(bool success, BannerPosition position, BannerType type)>;

  void ShowBannerMRECT();
  void HideBannerMRECT();
  void ShowBanner(BannerPosition requested, BannerType type, Result result);
  bool IsBannerAdAvailable() const { return bannerAdView != 0; }
  void LoadBannerHigh() { load(Tier::High); }
  void LoadBannerMedium() { load(Tier::Medium); }
  void LoadBannerAll() { load(Tier::Low); }

  BannerViewId bannerAdView = 0;
  std::string bannerIdHigh, bannerIdMedium, bannerIdAll;
  BannerPosition position = BannerPosition::BottomLeft;
  BannerType bannerType = BannerType::Banner;
  bool highFail = false, medFail = false;
  bool failoneTime = false, failsecondtime = false;
  bool bannerLoadedhigh = false, bannerLoadedmed = false, bannerLoadedall = false;
  bool bannerUsed = false;
  Result DisplayResult;
  bool debug = false;
  bool forceReload = false;
  std::string debugText; // the on-screen diagnostics while `debug`

protected:
  void onCreate() override;
  void onDestroy() override;

private:
  enum class Tier { High, Medium, Low };
  AdService* service() const;
  // Asks for `tier`'s unit at `requested` and `type` (LoadBannerX keep the current ones).
  void load(Tier tier) { load(tier, position, bannerType); }
  void load(Tier tier, BannerPosition requested, BannerType type);
  void loaded(Tier tier);
  void failed(Tier tier, const std::string& error, const std::string& response);
  void showExisting(const char* line, const std::string& unit);
  void report(bool success);
  void diagnose(const std::string& line);
  void dropView();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace dr::game
