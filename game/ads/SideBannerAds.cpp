/*
 * Keeps one banner view at a time and steps from the high unit to the medium and then the low one
 * as loads fail. ShowBanner picks the tier from highFail and medFail, then either re-shows the
 * view it has or calls load, which replaces it and waits for the SDK's answer in loaded or failed.
 * Either answer goes through report, which hands the stored DisplayResult its outcome. The
 * callback may ask for another banner, so the flags and the view must be settled before report
 * runs.
 */
#include "game/ads/SideBannerAds.h"

#include "engine/core/Engine.h"
#include "engine/platform/AdConfig.h"
#include "engine/platform/UserSettings.h"

namespace dr::game {

namespace {

struct Build {
  BannerSize size;
  BannerPlacement placement;
};

// The type alone decides size and place: Banner leaves the switch and gets the medium rectangle,
// as would a value outside the enum.
Build buildFor(BannerType type) {
  switch (type) {
  case BannerType::SmartBanner:
    return {BannerSize::SmartBanner, BannerPlacement::Top};
  case BannerType::Adaptive:
    return {BannerSize::AdaptiveBanner, BannerPlacement::Top};
  case BannerType::Banner:
    break;
  }
  return {BannerSize::MediumRectangle, BannerPlacement::BottomLeft};
}

} // namespace

SideBannerAds& SideBannerAds::ensure(Engine& engine) {
  // Looked up rather than trusted from `Instance`: a test's engine may go without its objects'
  // onDestroy, and the next engine must not reach into the last one's.
  if (SideBannerAds* found = engine.findComponent<SideBannerAds>()) return *found;
  SceneObject& o = engine.createObject("SideBannerAds");
  // Without this a scene change would take the object with its view and failure flags, and the
  // next scene would start again at the high unit.
  engine.keepAcrossLoads(o);
  SideBannerAds& ads = o.add<SideBannerAds>();
  Instance = &ads; // at once, even while a scene is being built
  return ads;
}

void SideBannerAds::showMediumRectangle(Engine& engine) { ensure(engine).ShowBannerMRECT(); }
void SideBannerAds::hideMediumRectangle(Engine& engine) { ensure(engine).HideBannerMRECT(); }

void SideBannerAds::inspect(Inspector& in) {
  DR_FIELD(in, bannerAdView);
  DR_FIELD(in, bannerIdHigh);
  DR_FIELD(in, bannerIdMedium);
  DR_FIELD(in, bannerIdAll);
  DR_FIELD(in, highFail);
  DR_FIELD(in, medFail);
  DR_FIELD(in, failoneTime);
  DR_FIELD(in, failsecondtime);
  DR_FIELD(in, bannerLoadedhigh);
  DR_FIELD(in, bannerLoadedmed);
  DR_FIELD(in, bannerLoadedall);
  DR_FIELD(in, bannerUsed);
  DR_FIELD(in, debug);
  DR_FIELD(in, forceReload);
  DR_FIELD(in, debugText);
  DR_OPERATION(in, ShowBannerMRECT);
  DR_OPERATION(in, HideBannerMRECT);
}

void SideBannerAds::onCreate() {
  if (!Instance) Instance = this;
  const SettingsService* settings = engine().services().settings;
  // Without a settings service the account is a default AdConfig. Identifiers given by the scene
  // win; only empty ones are filled.
  const AdConfig account = settings ? settings->settings().ads : AdConfig{};
  if (bannerIdHigh.empty()) bannerIdHigh = account.highUnit;
  if (bannerIdMedium.empty()) bannerIdMedium = account.mediumUnit;
  if (bannerIdAll.empty()) bannerIdAll = account.lowUnit;
}

void SideBannerAds::onDestroy() {
  *alive_ = false;
  // The token is cleared first, so an answer arriving while the view is destroyed finds the
  // component gone.
  dropView();
  if (Instance == this) Instance = nullptr;
}

AdService* SideBannerAds::service() const { return engine().services().ads; }

void SideBannerAds::ShowBannerMRECT() {
  // Passing the stored callback back in keeps it for a request that still waits; once report has
  // run it is empty.
  ShowBanner(BannerPosition::BottomLeft, BannerType::Banner, DisplayResult);
}

void SideBannerAds::HideBannerMRECT() {
  // Hidden, not destroyed: bannerAdView stays set, so the next unchanged request shows it without
  // a load.
  if (AdService* ads = service(); ads && bannerAdView) ads->hideBannerView(bannerAdView);
}

void SideBannerAds::ShowBanner(BannerPosition requested, BannerType type, Result result) {
  const bool changed = !bannerAdView || requested != position || type != bannerType || forceReload;
  // No high failure picks the high unit, a high failure alone the medium one, and both failures
  // the low one.
  if (!highFail) {
    bannerLoadedhigh = false;
    bannerUsed = true;
    DisplayResult = std::move(result);
    // A load answers later through loaded or failed, so this path must not reach report(true)
    // below.
    if (changed) return load(Tier::High, requested, type);
    bannerLoadedhigh = true;
    showExisting("Admob Show high mrec", bannerIdHigh);
  } else if (medFail) {
    if (!bannerAdView) return load(Tier::Low, requested, type);
    bannerLoadedall = false;
    bannerUsed = true;
    DisplayResult = std::move(result);
    if (changed) return load(Tier::Low, requested, type);
    showExisting("Admob Show low mrec", bannerIdAll);
    bannerLoadedall = true;
  } else {
    bannerLoadedmed = false;
    bannerUsed = true;
    DisplayResult = std::move(result);
    if (changed) return load(Tier::Medium, requested, type);
    bannerLoadedmed = true;
    showExisting("Admob Show med mrec", bannerIdMedium);
  }
  report(true);
}

void SideBannerAds::showExisting(const char* line, const std::string& unit) {
  if (debug) engine().log().info("Admob Show banner");
  engine().log().info(std::string(line) + " " + unit);
  if (AdService* ads = service()) ads->showBannerView(bannerAdView);
}

void SideBannerAds::report(bool success) {
  // One call per request: the callback may ask for the next banner and store a new one.
  Result result = std::move(DisplayResult);
  // A moved-from std::function has no guaranteed content, so it is emptied before the callback
  // runs and may store a new one.
  DisplayResult = nullptr;
  if (result) result(success, position, bannerType);
}

void SideBannerAds::diagnose(const std::string& line) {
  if (!debug) return;
  debugText = line;
}

void SideBannerAds::dropView() {
  if (!bannerAdView) return;
  if (AdService* ads = service()) ads->destroyBannerView(bannerAdView);
  // Zero means no view: IsBannerAdAvailable turns false and late answers for the old view no
  // longer match.
  bannerAdView = 0;
}

void SideBannerAds::load(Tier tier, BannerPosition requested, BannerType type) {
  // Asking for a tier directly, as LoadBannerHigh does, gives it a new chance: its flag comes back
  // only if this load fails.
  if (tier == Tier::High) highFail = false;
  if (tier == Tier::Medium) medFail = false;
  if (debug) {
    engine().log().info("Admob  Start Loading Banner");
    diagnose("Admob Start Loading Banner");
  }
  dropView();
  position = requested;
  bannerType = type;
  AdService* ads = service();
  if (!ads) return;
  const std::string& unit = tier == Tier::High     ? bannerIdHigh
                            : tier == Tier::Medium ? bannerIdMedium
                                                   : bannerIdAll;
  const Build build = buildFor(type);
  bannerAdView = ads->createBannerView(unit, build.size, build.placement);
  std::weak_ptr<bool> alive = alive_;
  // The handlers keep their own copy to tell this view from a later one. They test the token
  // before reading bannerAdView, because the component itself may be gone by then.
  const BannerViewId view = bannerAdView;
  BannerViewHandlers handlers;
  handlers.loaded = [this, alive, tier, view] {
    if (!alive.expired() && *alive.lock() && bannerAdView == view) loaded(tier);
  };
  handlers.failed = [this, alive, tier, view](const std::string& error, const std::string& response) {
    if (!alive.expired() && *alive.lock() && bannerAdView == view) failed(tier, error, response);
  };
  ads->loadBannerView(bannerAdView, std::move(handlers));
}

void SideBannerAds::loaded(Tier tier) {
  if (debug) {
    engine().log().info("Admob Banner Loaded");
    diagnose("Admob Banner Loaded");
  }
  (tier == Tier::High ? bannerLoadedhigh : tier == Tier::Medium ? bannerLoadedmed : bannerLoadedall) = true;
  report(true);
}

void SideBannerAds::failed(Tier tier, const std::string& error, const std::string& response) {
  if (tier == Tier::High) highFail = true;
  if (tier == Tier::Medium) medFail = true;
  const char* line = tier == Tier::High     ? "Admob Banner High fail -> Load error string: "
                     : tier == Tier::Medium ? "Admob Banner Med Fail -> Load error string: "
                                            : "Admob Banner Low fail -> Load error string: ";
  engine().log().info(line + error);
  engine().log().info("Admob Banner -> Response info: " + response);
  if (debug)
    diagnose("Admob Banner Failed To Load \nAdmob Banner -> Load error string: " + error +
             "\nAdmob Banner -> Response info: " + response);
  // The failed view goes before report, so a callback that asks again loads a new one instead of
  // re-showing this one.
  dropView();
  (tier == Tier::High ? bannerLoadedhigh : tier == Tier::Medium ? bannerLoadedmed : bannerLoadedall) = false;
  report(false);
  // One automatic retry per failed tier for the process; the flags now send it one tier down.
  if (tier == Tier::High && !failoneTime) {
    // Set before the retry, so a failure during that call cannot start another. When every unit
    // fails the first time, the order is high, medium, low, and there it stops.
    failoneTime = true;
    ShowBannerMRECT();
  } else if (tier == Tier::Medium && !failsecondtime) {
    failsecondtime = true;
    ShowBannerMRECT();
  }
}

} // namespace dr::game
