// The house-ad service on its own clock: stock and fill, the countdown and the close button, a video
// watched to the end or closed early, banner views failing by price tier, the review dialog, and
// the same seed showing the same ads.

#include "engine/platform/LocalAdService.h"

#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

using namespace dr;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Advances in frames of a sixtieth of a second. Adding 0.5 before the cast rounds to the nearest
// frame: 4.9 s is 294 frames even if the product comes out as 293.999.
void run(LocalAdService& ads, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) ads.advance(kFrame);
}

// applyAdText gives a result that tests false when the text is accepted, so a typing mistake in a
// test's own text shows up here.
AdConfig config(const std::string& text) {
  AdConfig c;
  EXPECT_FALSE(applyAdText(text, c));
  return c;
}

} // namespace

TEST(LocalAdService, NothingIsInStockBeforeInitialiseAndEverythingAfterOneLoad) {
  LocalAdService ads(config("fill=1 load=1"));
  // These two seconds must not count towards the load, which starts with initialise(): half a
  // second after it the stock is still empty, and after a full second it is filled.
  run(ads, 2);
  EXPECT_FALSE(ads.isInterstitialAvailable());
  ads.initialise();
  run(ads, 0.5);
  EXPECT_FALSE(ads.isRewardedAvailable());
  run(ads, 0.5);
  EXPECT_TRUE(ads.isInterstitialAvailable());
  EXPECT_TRUE(ads.isRewardedAvailable());
  EXPECT_TRUE(ads.isAppOpenAvailable());
}

TEST(LocalAdService, FillRateDecidesHowOftenALoadFills) {
  struct Case {
    const char* text;
    // For fill=0.5 the mean is 100 with a standard deviation of about 7, so 70 to 130 leaves more
    // than four deviations on either side.
    int least, most; // of 200 loads
  };
  for (const Case& c : {Case{"fill=0", 0, 0}, Case{"fill=1", 200, 200}, Case{"fill=0.5", 70, 130}}) {
    // One load a frame: each frame's load fills or not, and a filled one is spent at once.
    LocalAdService ads(config(std::string(c.text) + " load=0 retry=0 countdown=0"), 7);
    ads.initialise();
    int filled = 0;
    for (int i = 0; i < 200; ++i) {
      ads.advance(kFrame);
      if (ads.isInterstitialAvailable()) {
        ++filled;
        ads.showInterstitial();
        // With countdown=0 the ad may close at once. Left open, it would make the next
        // showInterstitial() do nothing and the ad in stock would be counted again each frame.
        ads.closeFullScreen();
      }
    }
    EXPECT_GE(filled, c.least) << c.text;
    EXPECT_LE(filled, c.most) << c.text;
  }
}

TEST(LocalAdService, AnInterstitialClosesOnlyAfterItsCountdown) {
  LocalAdService ads(config("countdown=5 load=0"));
  ads.initialise();
  ads.advance(kFrame);
  ads.showInterstitial();
  EXPECT_EQ(ads.screen().fullScreen, AdScreen::FullScreen::Interstitial);
  run(ads, 4.9);
  EXPECT_FALSE(ads.screen().closable);
  // 294 frames take 4.9 s off the countdown of 5, and six more frames bring it to its end.
  EXPECT_NEAR(ads.screen().secondsLeft, 0.1f, 0.02f);
  ads.closeFullScreen();
  EXPECT_EQ(ads.screen().fullScreen, AdScreen::FullScreen::Interstitial) << "refused during the countdown";
  run(ads, 0.1);
  EXPECT_TRUE(ads.screen().closable);
  ads.closeFullScreen();
  EXPECT_EQ(ads.screen().fullScreen, AdScreen::FullScreen::None);
}

TEST(LocalAdService, AVideoWatchedToTheEndCompletesAndOneClosedEarlyDoesNot) {
  for (bool early : {false, true}) {
    LocalAdService ads(config("video=6 load=0"));
    ads.initialise();
    ads.advance(kFrame);
    int calls = 0;
    bool completed = false;
    std::string advertiser;
    ads.showRewarded([&](bool c, const std::string& a) {
      ++calls;
      completed = c;
      advertiser = a;
    });
    EXPECT_FALSE(ads.isRewardedAvailable()) << "spent";
    run(ads, 3);
    EXPECT_TRUE(ads.screen().closable) << "a video can always be closed";
    if (early) ads.closeFullScreen();
    // Together with the first three seconds this makes 6.1 s, just past the video's six, so
    // rounding in the summed frames cannot hold back the end. After an early close the same wait
    // shows that the callback does not come a second time.
    run(ads, 3.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completed, !early);
    EXPECT_EQ(advertiser, LocalAdService::kAdvertiser);
    EXPECT_EQ(ads.screen().fullScreen, AdScreen::FullScreen::None);
  }
}

TEST(LocalAdService, ALaterFullScreenAdWaitsForTheFirst) {
  LocalAdService ads(config("countdown=2 video=3 load=0"));
  ads.initialise();
  ads.advance(kFrame);
  ads.showInterstitial();
  bool completed = false;
  ads.showRewarded([&](bool c, const std::string&) { completed = c; });
  // The count covers waiting ads and leaves out the interstitial on screen.
  EXPECT_EQ(ads.fullScreenQueued(), 1u);
  run(ads, 2);
  ads.closeFullScreen();
  EXPECT_EQ(ads.screen().fullScreen, AdScreen::FullScreen::Rewarded);
  // Had the video's three seconds run while it was queued, it would have completed by now; counted
  // from the close, 2.9 s falls short and the next 0.2 s passes the end.
  run(ads, 2.9);
  EXPECT_FALSE(completed) << "the video's time starts when it comes up";
  run(ads, 0.2);
  EXPECT_TRUE(completed);
}

TEST(LocalAdService, ASecondInterstitialWhileOneIsUpIsNotShownNorSpent) {
  LocalAdService ads(config("countdown=2 load=0"));
  ads.initialise();
  ads.advance(kFrame);
  ads.showInterstitial();
  ads.advance(kFrame); // the next one is in stock again
  ASSERT_TRUE(ads.isInterstitialAvailable());
  ads.showInterstitial();
  // Unlike a rewarded video, a second interstitial is dropped rather than queued, and it stays in
  // stock for a later call.
  EXPECT_EQ(ads.fullScreenQueued(), 0u);
  EXPECT_TRUE(ads.isInterstitialAvailable());
}

TEST(LocalAdService, BannerViewsFailByTheirPriceTier) {
  struct Case {
    const char* text;
    bool high, medium, low; // loaded
  };
  // The numbers are failure rates: 1 makes a tier fail and 0 lets it load. Tiers left out of the
  // text keep their defaults, which load here.
  for (const Case& c : {Case{"high=0", true, true, true}, Case{"high=1", false, true, true},
                        Case{"high=1 medium=1 low=1", false, false, false}}) {
    LocalAdService ads(config(std::string(c.text) + " load=0.5"));
    const AdConfig& cfg = ads.config();
    const std::pair<const std::string*, bool> units[] = {
        {&cfg.highUnit, c.high}, {&cfg.mediumUnit, c.medium}, {&cfg.lowUnit, c.low}};
    for (const auto& [unit, loads] : units) {
      const BannerViewId view =
          ads.createBannerView(*unit, BannerSize::MediumRectangle, BannerPlacement::BottomLeft);
      int loaded = 0, failed = 0;
      ads.loadBannerView(view,
                         {[&] { ++loaded; }, [&](const std::string&, const std::string&) { ++failed; }});
      run(ads, 0.4);
      EXPECT_EQ(loaded + failed, 0) << "a load takes its time";
      // Completes the configured load time of 0.5 s, after which exactly one of the two callbacks
      // must have run, once.
      run(ads, 0.1);
      EXPECT_EQ(loaded, loads ? 1 : 0) << c.text << " " << *unit;
      EXPECT_EQ(failed, loads ? 0 : 1) << c.text << " " << *unit;
      EXPECT_EQ(ads.screen().viewShown == view, loads);
      // Removed before the next tier is tried, so that viewShown there cannot still refer to this
      // view.
      ads.destroyBannerView(view);
    }
  }
}

TEST(LocalAdService, TheReviewDialogOpensTheStorePageOnlyWhenRated) {
  for (bool rate : {true, false}) {
    LocalAdService ads(config("load=0.2"));
    RecordingUrlOpener opener;
    ads.setStorePage(&opener, "market://details?id=x");
    bool granted = false, launched = false;
    ads.requestReviewFlow([&](bool ok) { granted = ok; });
    // A review request takes the load time as well, here 0.2 s or twelve frames, before it is
    // granted.
    run(ads, 0.2);
    ASSERT_TRUE(granted);
    ads.launchReviewFlow([&] { launched = true; });
    EXPECT_EQ(ads.screen().fullScreen, AdScreen::FullScreen::Review);
    ads.answerReview(rate);
    // The launch callback runs for either answer, so the game goes on even when the player
    // declines; the store page depends on the rating.
    EXPECT_TRUE(launched);
    EXPECT_EQ(opener.opened.size(), rate ? 1u : 0u);
  }
}

TEST(LocalAdService, WithAdsOffNothingLoadsShowsOrIsReviewed) {
  LocalAdService ads(config("off load=0"));
  ads.initialise();
  run(ads, 1);
  EXPECT_FALSE(ads.isInterstitialAvailable() || ads.isRewardedAvailable() || ads.isAppOpenAvailable());
  ads.showBanner(BannerPosition::TopRight, "Banner");
  run(ads, 1);
  EXPECT_FALSE(ads.isBannerShown());
  // Starts as true, so the false expected below can come only from the callback having run.
  bool granted = true;
  ads.requestReviewFlow([&](bool ok) { granted = ok; });
  ads.advance(kFrame);
  EXPECT_FALSE(granted);
}

TEST(LocalAdService, TheSameSeedShowsTheSameAds) {
  auto creatives = [](std::uint32_t seed) {
    LocalAdService ads(config("fill=0.6 load=0.1 retry=0.3 countdown=0"), seed);
    ads.initialise();
    std::vector<int> seen;
    for (int i = 0; i < 600; ++i) {
      ads.advance(kFrame);
      if (ads.isInterstitialAvailable()) {
        ads.showInterstitial();
        // Read while the ad is up, before the close takes it off the screen.
        seen.push_back(ads.screen().creative);
        ads.closeFullScreen();
      }
    }
    return seen;
  };
  EXPECT_EQ(creatives(3), creatives(3));
  // Two seeds may in principle give equal sequences; the test relies on 3 and 4 differing over
  // these 600 frames.
  EXPECT_NE(creatives(3), creatives(4));
}

TEST(AdConfig, ReadsItsTextAndRefusesBadWords) {
  AdConfig c;
  // Commas and spaces both separate words, and "off" stands without a value.
  EXPECT_FALSE(applyAdText("fill=0.25,high=1 video=0 off", c));
  EXPECT_FLOAT_EQ(c.fill, 0.25f);
  EXPECT_FLOAT_EQ(c.highFailure, 1.0f);
  EXPECT_FLOAT_EQ(c.videoSeconds, 0.0f);
  EXPECT_FALSE(c.enabled);
  const AdConfig before = c;
  for (const char* bad : {"fill=2", "fill=", "fil=1", "high=-1", "video=x", "maybe"}) {
    EXPECT_TRUE(applyAdText(bad, c)) << bad;
    // A refused text must leave the config as it was. The bad words cover values out of range, a
    // missing value, an unknown name, a value that is no number and an unknown bare word.
    EXPECT_EQ(c, before) << bad;
  }
  AdConfig back;
  // The config written out as text must read back equal, including the switched-off state and the
  // changed rates.
  EXPECT_FALSE(applyAdText(adConfigText(c), back));
  EXPECT_EQ(back, c);
}
