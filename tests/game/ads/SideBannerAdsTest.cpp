// The medium rectangle's three price tiers: which unit each request loads as the tiers fail, the
// re-shown view, forceReload, the log lines, and the one result per request.

#include "game/ads/SideBannerAds.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/OfflineAdService.h"
#include "tests/game/GameClassRegistry.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;

namespace {

// Remembers the unit of every view made.
class UnitRecorder : public OfflineAdService {
public:
  // The unit is noted as the view is created, before its load has a result, so tiers that go on to
  // fail appear in the list in the order they were tried.
  BannerViewId createBannerView(const std::string& unit, BannerSize size,
                                BannerPlacement placement) override {
    units.push_back(unit);
    sizes.push_back(size);
    return OfflineAdService::createBannerView(unit, size, placement);
  }
  std::vector<std::string> units;
  std::vector<BannerSize> sizes;
};

// Units named in failing refuse to load; the default empty set lets every tier load. The short ids
// replace the component's own before the first request, so the recorded units read as tiers: H for
// high, M for medium and L for the lowest.
struct Banners {
  explicit Banners(std::set<std::string> failing = {}) {
    registerGameClasses(registry);
    registry.resetAll();
    service.failingUnits = std::move(failing);
    engine.services().ads = &service;
    ads = &SideBannerAds::ensure(engine);
    ads->bannerIdHigh = "H";
    ads->bannerIdMedium = "M";
    ads->bannerIdAll = "L";
  }
  // Class-level fields, the shared Instance among them, go back to their start values so that the
  // next test's ensure does not find this one's component.
  ~Banners() { registry.resetAll(); }
  bool logged(const std::string& line) {
    // The whole text must match, and just the last 100 lines are searched, so a test should look
    // for its line soon after the call that writes it.
    for (const LogLine& l : engine.log().lastLines(100))
      if (l.text == line) return true;
    return false;
  }

  ClassRegistry registry;
  UnitRecorder service;
  Engine engine;
  SideBannerAds* ads = nullptr;
};

} // namespace

// A failed load moves on to the next tier inside the same ShowBannerMRECT call, so no frame is
// run. With H failing, the first request records H then M, and later requests load M. When all
// three fail, the lowest tier stays the one that is tried and nothing is shown.
TEST(SideBannerAds, EachRequestTakesTheHighestTierThatHasNotFailed) {
  struct Case {
    const char* what;
    std::set<std::string> failing;
    std::vector<std::string> firstLoads; // the first request's loads, retries included
    std::string later;                   // the unit a later request with a new view loads
    bool shown;
  };
  const Case cases[] = {
      {"high loads", {}, {"H"}, "H", true},
      {"high fails, medium loads", {"H"}, {"H", "M"}, "M", true},
      {"high and medium fail, low loads", {"H", "M"}, {"H", "M", "L"}, "L", true},
      {"every tier fails", {"H", "M", "L"}, {"H", "M", "L"}, "L", false},
  };
  for (const Case& c : cases) {
    Banners b(c.failing);
    b.ads->ShowBannerMRECT();
    EXPECT_EQ(b.service.units, c.firstLoads) << c.what;
    EXPECT_EQ(b.service.isMediumRectangleShown(), c.shown) << c.what;
    // The size is checked on the last view made, which after failures is a retry, so a retry must
    // keep the medium rectangle size.
    EXPECT_EQ(b.service.sizes.back(), BannerSize::MediumRectangle);
    b.ads->forceReload = true; // a fresh load shows which tier a request takes now
    b.ads->ShowBannerMRECT();
    EXPECT_EQ(b.service.units.back(), c.later) << c.what;
    b.ads->ShowBannerMRECT();
    EXPECT_EQ(b.service.units.back(), c.later) << c.what << ": for every later request";
  }
}

TEST(SideBannerAds, AFailureIsLoggedWithTheSdksErrorAndResponse) {
  Banners b({"H"});
  b.ads->ShowBannerMRECT();
  EXPECT_TRUE(b.logged("Admob Banner High fail -> Load error string: No fill."));
  EXPECT_TRUE(b.logged("Admob Banner -> Response info: offline"));
  // The failure marks stay set after the fallback has succeeded; the medium tier counts as loaded
  // because M is not among the failing units.
  EXPECT_TRUE(b.ads->highFail);
  EXPECT_TRUE(b.ads->failoneTime);
  EXPECT_TRUE(b.ads->bannerLoadedmed);
}

TEST(SideBannerAds, HideThenShowReusesTheViewUnlessForceReload) {
  for (bool force : {false, true}) {
    Banners b;
    b.ads->forceReload = force;
    b.ads->ShowBannerMRECT();
    b.ads->HideBannerMRECT();
    EXPECT_FALSE(b.service.isMediumRectangleShown());
    b.ads->ShowBannerMRECT();
    EXPECT_TRUE(b.service.isMediumRectangleShown());
    // A show counts as a medium rectangle request whether or not it loads, so both runs reach 2.
    // Loads differ: a reused view needs one, while forceReload makes a second.
    EXPECT_EQ(b.service.requests("bannerLoad"), force ? 2 : 1) << force;
    EXPECT_EQ(b.service.requests("mrec"), 2);
    EXPECT_EQ(b.service.viewCount(), 1u) << "the old view is destroyed before a new one";
    if (!force) {
      EXPECT_TRUE(b.logged("Admob Show high mrec H"));
    }
  }
}

TEST(SideBannerAds, DebugLogsTheLoadAndEachRequestReportsOnce) {
  Banners b;
  // The flag is set before the request because the lines checked below are written while the
  // banner loads.
  b.ads->debug = true;
  int successes = 0, failures = 0;
  // The conditional picks which counter to raise, so a result reported twice, or reported as a
  // failure, would show in one of the two totals.
  b.ads->ShowBanner(BannerPosition::BottomLeft, BannerType::Banner,
                    [&](bool ok, BannerPosition, BannerType) { ++(ok ? successes : failures); });
  // The two spaces after the first word belong to the logged text, and the search needs an exact
  // match.
  EXPECT_TRUE(b.logged("Admob  Start Loading Banner"));
  EXPECT_TRUE(b.logged("Admob Banner Loaded"));
  EXPECT_EQ(b.ads->debugText, "Admob Banner Loaded");
  b.ads->ShowBannerMRECT(); // the stored result was used up
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
}

TEST(SideBannerAds, OneInstanceLivesOnAcrossSceneLoads) {
  Banners b;
  b.engine.scenes().add("empty", [](Engine&) {});
  b.engine.loadScene("empty");
  b.engine.runFrame();
  // The new scene builds nothing, so getting the same pointer back shows that the component
  // outlived the old scene and that ensure did not make another.
  EXPECT_EQ(&SideBannerAds::ensure(b.engine), b.ads);
  EXPECT_EQ(SideBannerAds::Instance, b.ads);
}
