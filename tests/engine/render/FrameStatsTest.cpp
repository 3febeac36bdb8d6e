/*
 * Pins down how frame times are summarised: nearest-rank percentiles, a sliding window measured in
 * time, and figures taken from the latest frame. The FrameStats tests feed made-up times to
 * record() and then read summary(), so no clock is involved. Order matters, as a new frame can
 * push old ones out of the window.
 */
#include "engine/render/FrameStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace dr {
namespace {

struct PercentileCase {
  std::vector<double> ms;
  double fraction;
  double expected;
};

TEST(FramePercentile, NearestRank) {
  // The rank is the fraction times the count, rounded up and at least 1. Of ten values, 0.9 gives
  // rank 9, still a 1.0, while 0.99 gives 9.9, so rank 10 and the 10.0.
  const std::vector<PercentileCase> cases = {
      {{}, 0.5, 0.0},
      {{7.0}, 0.99, 7.0},
      {{4.0, 1.0, 3.0, 2.0}, 0.5, 2.0},
      {{4.0, 1.0, 3.0, 2.0}, 0.0, 1.0},
      {{4.0, 1.0, 3.0, 2.0}, 1.0, 4.0},
      {{10, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0.9, 1.0},
      {{10, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0.99, 10.0},
  };
  for (const PercentileCase& c : cases) {
    std::vector<double> ms = c.ms;
    EXPECT_DOUBLE_EQ(framePercentile(ms, c.fraction), c.expected) << "fraction " << c.fraction;
  }
}

TEST(FrameStats, KeepsTheLastSecondsOnly) {
  FrameStats stats(2.0);
  for (int i = 0; i < 300; ++i) stats.record(50.0, {}, 1.0f); // 15 s of slow frames
  for (int i = 0; i < 240; ++i) stats.record(1000.0 / 60.0, {}, 1.0f);
  const FrameStatsSummary s = stats.summary();
  EXPECT_EQ(s.frames, 120); // two seconds at 60
  EXPECT_NEAR(s.fps, 60.0, 0.01);
  EXPECT_NEAR(s.p50Ms, 16.667, 0.001);
  EXPECT_NEAR(s.p99Ms, 16.667, 0.001);
  EXPECT_EQ(stats.totalFrames(), 540);
}

TEST(FrameStats, OneSlowFrameInAHundredShowsInP99NotP50) {
  FrameStats stats(10.0);
  for (int i = 0; i < 99; ++i) stats.record(10.0, {}, 1.0f);
  stats.record(80.0, {}, 1.0f);
  const FrameStatsSummary s = stats.summary();
  EXPECT_DOUBLE_EQ(s.p50Ms, 10.0);
  EXPECT_DOUBLE_EQ(s.p99Ms, 10.0);
  stats.record(80.0, {}, 1.0f); // a second one passes the 99th percentile
  // Of 101 frames the rank is 99.99, rounded up to 100: the first of the two 80s.
  EXPECT_DOUBLE_EQ(stats.summary().p99Ms, 80.0);
}

TEST(FrameStats, ALongFrameStaysUntilASecondOfNewerOnesHasPassed) {
  FrameStats stats(1.0);
  stats.record(5000.0, {}, 1.0f); // longer than the window: kept, it is all there is
  EXPECT_EQ(stats.summary().frames, 1);
  EXPECT_DOUBLE_EQ(stats.summary().p50Ms, 5000.0);
  for (int i = 0; i < 99; ++i) stats.record(10.0, {}, 1.0f);
  EXPECT_EQ(stats.summary().frames, 100);
  // The 99 short frames came to 990 ms; this one fills the 1000 ms window, so the long frame drops
  // out and the count stays at 100.
  stats.record(10.0, {}, 1.0f);
  EXPECT_EQ(stats.summary().frames, 100);
  EXPECT_DOUBLE_EQ(stats.summary().p99Ms, 10.0);
  EXPECT_DOUBLE_EQ(stats.lastMs(), 10.0);
}

TEST(FrameStats, FramesPerSecondCountTheWaitsOfAFrameCap) {
  // 5 ms of work per frame, shown 60 times a second: 60 fps, with 5 ms frame times.
  FrameStats stats(2.0);
  // The fourth argument, the time from frame to frame, fills the window and sets the fps. By work
  // alone all 300 frames (1.5 s) would fit and give 200 fps.
  for (int i = 0; i < 300; ++i) stats.record(5.0, {}, 1.0f, 1000.0 / 60.0);
  const FrameStatsSummary s = stats.summary();
  EXPECT_EQ(s.frames, 120);
  EXPECT_NEAR(s.fps, 60.0, 0.01);
  EXPECT_DOUBLE_EQ(s.p50Ms, 5.0);
}

TEST(FrameStats, ReportsTheLastFramesDrawingAndScale) {
  FrameStats stats;
  EXPECT_EQ(stats.summary().frames, 0);
  EXPECT_DOUBLE_EQ(stats.summary().fps, 0.0);
  RenderStats drawn;
  drawn.drawCalls = 31;
  drawn.triangles = 41234;
  stats.record(12.0, {}, 1.0f);
  stats.record(14.0, drawn, 0.65f);
  const FrameStatsSummary s = stats.summary();
  EXPECT_EQ(s.drawCalls, 31);
  EXPECT_EQ(s.triangles, 41234);
  EXPECT_FLOAT_EQ(s.renderScale, 0.65f);
}

} // namespace
} // namespace dr
