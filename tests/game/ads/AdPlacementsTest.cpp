// The interstitial placement with its notice panel in real time, and the review prompt.

#include "game/ads/AdShowInterstitial.h"
#include "game/ads/InAppReviewHandling.h"
#include "game/ads/SideBannerAds.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/OfflineAdService.h"
#include "tests/game/GameClassRegistry.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;

namespace {

// Checks when the interstitial, medium rectangle and review requests reach an OfflineAdService,
// which counts them by name. The fixture puts the placer, the banner component and the review
// component on one object and gives the placer a hidden notice panel. Tests switch interstitial
// availability on the service, call a placement, step frames at 60 per second and compare the
// counts before and after the notice ends.
struct Ads {
  Ads() {
    registerGameClasses(registry);
    registry.resetAll();
    engine.services().ads = &service;
    SceneObject& o = engine.createObject("AdsManager");
    interstitial = &o.add<AdShowInterstitial>();
    o.add<SideBannerAds>();
    review = &o.add<InAppReviewHandling>();
    notice = &engine.createObject("adShowPanel");
    notice->setActive(false);
    interstitial->adShowPanel = notice;
    engine.runFrame();
  }
  ~Ads() { registry.resetAll(); }

  ClassRegistry registry;
  OfflineAdService service;
  Engine engine;
  AdShowInterstitial* interstitial = nullptr;
  InAppReviewHandling* review = nullptr;
  SceneObject* notice = nullptr;
};

TEST(AdShowInterstitial, WithoutAnInterstitialTheMediumRectangleShowsAtOnce) {
  Ads ads;
  // No interstitial is available by default, so the placer skips the notice. The argument says
  // whether the medium rectangle is wanted: the later call with false leaves its count at 1.
  ads.interstitial->Show_Interstitial(true);
  EXPECT_EQ(ads.service.requests("mrec"), 1);
  EXPECT_EQ(ads.service.requests("interstitial"), 0);
  EXPECT_FALSE(ads.notice->activeSelf());
  ads.interstitial->Show_Interstitial(false);
  EXPECT_EQ(ads.service.requests("mrec"), 1);
}

TEST(AdShowInterstitial, TheNoticeStaysForPointEightSecondsOfRealTimeEvenWhenPaused) {
  Ads ads;
  ads.service.interstitialAvailable = true;
  // With the time scale at 0 game time stands still, so a notice timed by it would never end.
  ads.engine.time().setScale(0.0f);
  ads.interstitial->Show_Interstitial(true);
  EXPECT_TRUE(ads.notice->activeSelf());
  ads.engine.runFrames(47); // 0.78 s
  EXPECT_TRUE(ads.notice->activeSelf());
  EXPECT_EQ(ads.service.requests("interstitial"), 0);
  // The limit of 0.8 s is 48 frames. The checks at 47 and 49 sit one frame either side, which
  // leaves room for rounding.
  ads.engine.runFrames(2);
  EXPECT_FALSE(ads.notice->activeSelf());
  EXPECT_EQ(ads.service.requests("interstitial"), 1);
  EXPECT_EQ(ads.service.requests("mrec"), 1);
}

TEST(AdShowInterstitial, ANoticeCutShortByASceneChangeEndsOverTheNextScene) {
  Ads ads;
  ads.service.interstitialAvailable = true;
  SceneObject* nextNotice = nullptr;
  // The builder runs when the scene loads and hands its panel out through the captured reference,
  // so nextNotice stays null until then.
  ads.engine.scenes().add("next", [&nextNotice](Engine& e) {
    AdShowInterstitial& placer = e.createObject("AdsManager").add<AdShowInterstitial>();
    nextNotice = &e.createObject("adShowPanel");
    nextNotice->setActive(false);
    placer.adShowPanel = nextNotice;
  });
  ads.interstitial->Show_Interstitial(false);
  ads.engine.runFrames(18); // 0.3 s, then the scene goes
  ads.engine.loadScene("next");
  ads.engine.runFrame();
  ASSERT_NE(nextNotice, nullptr);
  EXPECT_TRUE(nextNotice->activeSelf()) << "the notice goes on";
  // The count carries over the scene change: 18 frames before it, 1 after loading and these 28
  // make 47, still one short of 0.8 s. Had the notice restarted, the request would not come two
  // frames later.
  ads.engine.runFrames(28); // to 0.78 s
  EXPECT_EQ(ads.service.requests("interstitial"), 0);
  ads.engine.runFrames(2);
  EXPECT_EQ(ads.service.requests("interstitial"), 1);
  EXPECT_FALSE(nextNotice->activeSelf());
}

TEST(AdShowInterstitial, APlacementWithNoPlacerInTheSceneStillReachesTheService) {
  OfflineAdService service;
  Engine engine;
  engine.services().ads = &service;
  // This test has no ClassRegistry to reset class-level fields, so both instance pointers are
  // cleared by hand to make the static calls work without a component.
  AdShowInterstitial::instance = nullptr;
  SideBannerAds::Instance = nullptr;
  AdShowInterstitial::request(engine, true);
  SideBannerAds::hideMediumRectangle(engine);
  EXPECT_EQ(service.requests("mrec"), 1);
  EXPECT_EQ(service.requests("hideMrec"), 1);
}

TEST(InAppReviewHandling, AsksTheStoreForItsReviewFlow) {
  Ads ads;
  ads.review->RateUsMan();
  EXPECT_EQ(ads.service.requests("review"), 1);
  // The component keeps its own count beside the service's, and one call must raise both by one.
  EXPECT_EQ(ads.review->requests, 1);
}

} // namespace
