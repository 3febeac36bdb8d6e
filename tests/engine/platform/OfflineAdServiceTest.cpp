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
  EXPECT_TRUE(completed);
  EXPECT_EQ(advertiser, "offline");
  ads.rewardedCompletes = false;
  ads.showRewarded([&](bool c, const std::string&) { completed = c; });
  EXPECT_FALSE(completed);
  ads.showBanner(BannerPosition::TopRight, "adaptive");
  EXPECT_FALSE(ads.isBannerShown());
  ads.showMediumRectangle();
  EXPECT_TRUE(ads.isMediumRectangleShown());
  ads.hideMediumRectangle();
  EXPECT_EQ(ads.requests("rewarded"), 2);
  EXPECT_EQ(ads.requests("interstitial"), 0);
  EXPECT_EQ(ads.log(), (std::vector<std::string>{"rewarded", "rewarded", "banner", "mrec", "hideMrec"}));
}
