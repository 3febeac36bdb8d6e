// The placements on the house-ad service's clock: no app-open ad right after a full-screen ad, the
// review prompt's request-then-launch with its dialog, the store links through the URL opener, and
// the overlay that draws it all.

#include "game/ads/AdOverlay.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/FbLink.h"
#include "game/ads/InAppReviewHandling.h"
#include "game/ads/StoreLink.h"
#include "game/core/RaceState.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/AppBridge.h"
#include "engine/platform/LocalAdService.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdMediation.h"
#include "tests/game/GameClassRegistry.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;

namespace {

// Drives the ad placements against a LocalAdService with no loading delay, a 2 s countdown and a 3
// s video, so the expected moments can be worked out in frames. Placements wires that service, a
// URL recorder and an engine together, and its frame loop moves the engine and the service's clock
// in step. The tests trigger a placement or a link, let frames pass where time matters, then read
// the service's screen, the overlay's elements or the recorded links.
AdConfig quick() {
  AdConfig c;
  c.loadSeconds = 0.0f;
  c.countdownSeconds = 2.0f;
  c.videoSeconds = 3.0f;
  return c;
}

struct Placements {
  // The services go in before the components are created, and the service is initialised once the
  // overlay exists. The closing frame lets the components start before a test uses them.
  Placements() : service(quick()) {
    registerGameClasses(registry);
    registry.resetAll();
    engine.services().ads = &service;
    engine.services().urls = &links;
    engine.services().apps = &apps;
    service.setStorePage(&links, StoreLink::pageFor(StoreLink::kGamePackage));
    SceneObject& o = engine.createObject("AdsManager");
    interstitial = &o.add<AdShowInterstitial>();
    review = &o.add<InAppReviewHandling>();
    overlay = &AdOverlay::build(engine);
    service.initialise();
    frames(1);
  }
  ~Placements() { registry.resetAll(); }
  // The engine runs first and the service's clock second, so an answer the service gives in one
  // frame reaches the components and the overlay in the next.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.runFrame();
      service.advance(Time::kFrameSeconds);
    }
  }
  // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number does
  // not lose one: 9.9 s gives 594 frames.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  ClassRegistry registry;
  LocalAdService service;
  RecordingUrlOpener links;
  DesktopAppBridge apps;
  Engine engine;
  UiSystem ui{engine};
  AdShowInterstitial* interstitial = nullptr;
  InAppReviewHandling* review = nullptr;
  AdOverlay* overlay = nullptr;
};

} // namespace

TEST(AppOpenGuard, NoAppOpenAdWithinTenSecondsOfAnInterstitialOrFifteenOfAVideo) {
  struct Case {
    const char* what;
    bool video;
    double after; // seconds from the full-screen ad to the return to the foreground
    int appOpen;
  };
  const Case cases[] = {
      {"9.9 s after an interstitial", false, 9.9, 0},
      {"10.1 s after an interstitial", false, 10.1, 1},
      {"14.9 s after a video", true, 14.9, 0},
      {"15.1 s after a video", true, 15.1, 1},
  };
  for (const Case& c : cases) {
    Placements p;
    if (c.video)
      AdMediation::showRewarded(p.engine, {});
    else
      p.interstitial->Show_Interstitial(false);
    // An interstitial waits behind its notice, so three extra frames make sure it is up; a video
    // is on screen at once.
    if (!c.video) p.seconds(AdShowInterstitial::kNoticeSeconds + 0.05);
    ASSERT_NE(p.service.screen().fullScreen, AdScreen::FullScreen::None) << c.what;
    p.seconds(c.after);
    // The ad stays open for the whole wait and closes just before the return, so the guard must
    // count from the showing. Counted from the closing, the 10.1 s and 15.1 s cases would be
    // refused too.
    p.service.closeFullScreen();
    const int before = p.service.requests().count("appOpen");
    AdShowInterstitial::returnedToForeground(p.engine);
    EXPECT_EQ(p.service.requests().count("appOpen") - before, c.appOpen) << c.what;
  }
}

TEST(InAppReviewHandling, RequestsThenLaunchesTheDialogWhoseRateOpensTheStorePage) {
  for (bool rate : {true, false}) {
    Placements p;
    p.review->RateUsMan();
    EXPECT_EQ(p.service.screen().fullScreen, AdScreen::FullScreen::None) << "the request comes first";
    p.frames(2); // the store's answer, then the dialog drawn
    // The review info is held between the request and the launch, and goes once either button has
    // ended the flow.
    EXPECT_TRUE(p.review->reviewInfo);
    EXPECT_TRUE(p.ui.isVisible("adReview"));
    ASSERT_TRUE(p.ui.click(rate ? "reviewRate" : "reviewLater"));
    EXPECT_FALSE(p.review->reviewInfo) << "forgotten once the flow has run";
    EXPECT_EQ(p.review->completed, 1);
    EXPECT_EQ(p.links.opened, rate ? std::vector<std::string>{"market://details?id=com.dustriders.game"}
                                   : std::vector<std::string>{});
  }
}

TEST(StoreLink, APackageNameIsPassedAsOneEscapedValue) {
  Placements p;
  const std::string url = StoreLink::pageFor("com.x\"; rm -rf ~ 'y'");
  // Quotes, the semicolon and spaces are percent-encoded, while the dot, hyphen and tilde stay, so
  // the whole name remains the value of id.
  EXPECT_EQ(url, "market://details?id=com.x%22%3B%20rm%20-rf%20~%20%27y%27");
  EXPECT_TRUE(StoreLink::open(p.engine, url));
  EXPECT_EQ(p.links.opened, std::vector<std::string>{url});
}

TEST(FbLink, AnAppTheDesktopCannotStartOpensItsStorePageOnStartAndOnAsking) {
  Placements p;
  FbLink& link = p.engine.createObject("link").add<FbLink>();
  // The name is set before the first frame because the component opens its link on start; openApp
  // then adds the second, identical entry.
  link.package_name = "com.friends app";
  p.frames(1);
  link.openApp();
  EXPECT_EQ(p.links.opened, (std::vector<std::string>{"market://details?id=com.friends%20app",
                                                      "market://details?id=com.friends%20app"}));
}

TEST(AdOverlay, ShowsTheCountdownThenTheCloseButtonThatClosesTheAd) {
  Placements p;
  p.interstitial->Show_Interstitial(false);
  p.seconds(AdShowInterstitial::kNoticeSeconds + 0.1);
  EXPECT_TRUE(p.ui.isVisible("adFullScreen"));
  EXPECT_FALSE(p.ui.isVisible("adClose"));
  // About 0.1 s of the 2 s countdown has gone, and the text still reads 2. Another 2 s takes it
  // past the end, when the close button appears.
  EXPECT_EQ(*p.ui.textOf("adCountdown"), "CLOSE IN 2");
  EXPECT_FALSE(p.ui.textOf("adTitle")->empty()) << "a house ad for something the garage sells";
  p.seconds(2.0);
  ASSERT_TRUE(p.ui.click("adClose"));
  p.frames(1);
  EXPECT_FALSE(p.ui.isVisible("adFullScreen"));
  EXPECT_EQ(p.overlay->showing, "");
}

TEST(AdOverlay, AVideoShowsItsProgressAndClosedEarlyPaysNothing) {
  Placements p;
  // Starting at -1 tells a callback that never ran from one that reported an unfinished video,
  // which stores 0.
  int completed = -1;
  AdMediation::showRewarded(p.engine, [&](bool c, const std::string&) { completed = c; });
  p.seconds(1.5);
  EXPECT_EQ(p.overlay->showing, "rewarded");
  // Half of the 3 s video has played; the tolerance of 0.02 allows for about three frames.
  EXPECT_NEAR(*p.ui.fillOf("adProgress"), 0.5f, 0.02f);
  ASSERT_TRUE(p.ui.click("adClose"));
  EXPECT_EQ(completed, 0);
}
