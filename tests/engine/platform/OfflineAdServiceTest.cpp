/*
 * Checks an ad service that shows nothing and answers each request at once, without a clock to
 * advance. Its public fields choose the answers: rewardedCompletes decides whether a video counts
 * as watched, and failingUnits names the banner units that fail. Requests are written to a log
 * that the tests compare in order.
 */
#include "engine/platform/OfflineAdService.h"

#include <gtest/gtest.h>

using namespace dr;

TEST(OfflineAdService, LogsRequestsAndAnswersAsConfigured) {
  OfflineAdService ads;
  EXPECT_FALSE(ads.isInterstitialAvailable());
  bool completed = false;
  std::string advertiser;
  ads.showRewarded([&](bool c, const std::string& a) {
    completed = c;
    advertiser = a;
  });
  // The callback has already run when showRewarded() returns, so the locals it captures can be
  // read straight away.
  EXPECT_TRUE(completed);
  EXPECT_EQ(advertiser, "offline");
  ads.rewardedCompletes = false;
  ads.showRewarded([&](bool c, const std::string&) { completed = c; });
  EXPECT_FALSE(completed);
  ads.showBanner(BannerPosition::TopRight, "adaptive");
  EXPECT_FALSE(ads.isBannerShown());
  const BannerViewId view =
      ads.createBannerView("unit", BannerSize::MediumRectangle, BannerPlacement::BottomLeft);
  bool loaded = false;
  ads.loadBannerView(view, {[&] { loaded = true; }, {}});
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(ads.isMediumRectangleShown());
  ads.hideBannerView(view);
  EXPECT_FALSE(ads.isMediumRectangleShown());
  EXPECT_EQ(ads.requests("rewarded"), 2);
  EXPECT_EQ(ads.requests("interstitial"), 0);
  // The availability queries made along the way add nothing to the log.
  EXPECT_EQ(ads.log(),
            (std::vector<std::string>{"rewarded", "rewarded", "banner", "bannerLoad", "mrec", "hideMrec"}));
}

TEST(OfflineAdService, AFailingUnitReportsItsFailure) {
  OfflineAdService ads;
  ads.failingUnits = {"high"};
  std::string error;
  const BannerViewId view =
      ads.createBannerView("high", BannerSize::MediumRectangle, BannerPlacement::BottomLeft);
  // The empty loaded callback must not be needed when the unit fails.
  ads.loadBannerView(view, {{}, [&](const std::string& e, const std::string&) { error = e; }});
  EXPECT_EQ(error, "No fill.");
  EXPECT_FALSE(ads.isMediumRectangleShown());
}
