#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace dr {
namespace {

using Clock = FramePacer::Clock;

Clock::duration msec(double ms) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
}

struct LoopRun {
  int pictures = 0;
  int steps = 0;
  std::vector<int> stepsPerPicture;
  std::vector<double> fractions;
  std::vector<double> shown; // the scene's time each picture shows, in steps from the first frame
};

// The window's loop on a made-up clock: each frame runs the steps due and draws in `workMs`,
// presents, and waits as told, for `seconds` of wall time from `now`. A waiting
// frame sleeps `oversleepMs` longer than asked, as real sleeps do.
LoopRun loop(FramePacer& pacer, Clock::time_point& now, double seconds, double workMs,
             double oversleepMs = 0.05) {
  LoopRun run;
  const Clock::time_point end = now + msec(seconds * 1000.0);
  while (now < end) {
    const int steps = pacer.stepsDue(now);
    run.steps += steps;
    run.stepsPerPicture.push_back(steps);
    run.fractions.push_back(pacer.stepFraction());
    run.shown.push_back(run.steps - 2 + pacer.stepFraction());
    now += msec(workMs);
    ++run.pictures;
    const Clock::duration wait = pacer.waitAfter(now);
    if (wait > Clock::duration::zero()) now += wait + msec(oversleepMs);
  }
  return run;
}

struct CapCase {
  int cap;
  double workMs;
  int pictures; // in two seconds
};

TEST(FramePacer, EachCapShowsItsPicturesWhileTheGameKeepsSixtyStepsASecond) {
  const std::vector<CapCase> cases = {
      {30, 3.0, 60},    {60, 3.0, 120}, {120, 3.0, 240}, {0, 2.0, 1000}, // no cap: as fast as frames come
      {120, 10.0, 200}, // slower than the cap: never waits, still every step runs
  };
  for (const CapCase& c : cases) {
    FramePacer pacer(c.cap);
    Clock::time_point now{};
    const LoopRun run = loop(pacer, now, 2.0, c.workMs);
    EXPECT_NEAR(run.pictures, c.pictures, 1) << "cap " << c.cap << " work " << c.workMs;
    EXPECT_NEAR(run.steps, 120, 1) << "cap " << c.cap << " work " << c.workMs;
  }
}

TEST(FramePacer, PicturesOnTheBeatRunAnEvenShareOfSteps) {
  // At 120 the step runs with the picture half-way to it, which shows the scene half a step on.
  const std::vector<std::pair<int, std::vector<int>>> cases = {{30, {2}}, {60, {1}}, {120, {1, 0}}};
  for (const auto& [cap, pattern] : cases) {
    FramePacer pacer(cap);
    Clock::time_point now{};
    const LoopRun run = loop(pacer, now, 1.0, 3.0);
    // After the first frame (one step), the steps per picture repeat the pattern exactly.
    for (std::size_t i = 1; i < run.stepsPerPicture.size(); ++i)
      EXPECT_EQ(run.stepsPerPicture[i], pattern[(i - 1) % pattern.size()])
          << "cap " << cap << " picture " << i;
  }
}

struct FractionCase {
  int cap;
  double workMs;
  std::vector<double> pattern; // the fractions from the second picture on, repeating
};

TEST(FramePacer, PicturesBetweenStepsShowTheSceneTheFractionOfAStepOn) {
  const std::vector<FractionCase> cases = {
      {30, 3.0, {1.0}},
      {60, 3.0, {1.0}}, // on its step, though the wake-up came late
      {120, 3.0, {0.5, 1.0}},
      {0, 1000.0 / 240.0, {0.25, 0.5, 0.75, 1.0}}, // no cap: as far on as the clock is
  };
  for (const FractionCase& c : cases) {
    FramePacer pacer(c.cap);
    Clock::time_point now{};
    const LoopRun run = loop(pacer, now, 1.0, c.workMs, c.cap == 0 ? 0.0 : 0.05);
    EXPECT_EQ(run.fractions.front(), 1.0) << "cap " << c.cap;
    for (std::size_t i = 1; i < run.fractions.size(); ++i) {
      // (the made-up frames are whole nanoseconds, so no cap drifts a little behind the steps)
      EXPECT_NEAR(run.fractions[i], c.pattern[(i - 1) % c.pattern.size()], 1e-4)
          << "cap " << c.cap << " picture " << i;
      EXPECT_GT(run.shown[i], run.shown[i - 1]) << "cap " << c.cap << " picture " << i;
    }
  }
}

TEST(FramePacer, AFrameWokenLateShowsItsBeatAndOneStartedLateItsOwnTime) {
  FramePacer pacer(120);
  Clock::time_point now{};
  EXPECT_EQ(pacer.stepsDue(now), 1);
  now += msec(2.0);
  ASSERT_GT(pacer.waitAfter(now), Clock::duration::zero()); // until 8.3 ms
  now = Clock::time_point{} + msec(11.0);                   // the sleep overshot
  EXPECT_EQ(pacer.stepsDue(now), 1);
  EXPECT_DOUBLE_EQ(pacer.stepFraction(), 0.5);
  // A slow picture (a 60 Hz screen holding the swap back): the next starts at 31 ms, 1.86 steps.
  now += msec(20.0);
  EXPECT_EQ(pacer.waitAfter(now), Clock::duration::zero());
  EXPECT_EQ(pacer.stepsDue(now), 1);
  EXPECT_NEAR(pacer.stepFraction(), 0.86, 1e-6);
  // Stalled until 4.4 steps with no cap: steps 3 to 5 run, and the scene is 0.4 of the way from 4 to 5.
  pacer.setCap(0);
  now = Clock::time_point{} + msec(1000.0 / 60.0 * 4.4);
  EXPECT_EQ(pacer.stepsDue(now), 3);
  EXPECT_NEAR(pacer.stepFraction(), 0.4, 1e-6);
}

TEST(FramePacer, ALateFrameIsNotCaughtUpByRushing) {
  FramePacer pacer(60);
  Clock::time_point now{};
  EXPECT_EQ(pacer.stepsDue(now), 1);
  now += msec(2.0);
  EXPECT_GT(pacer.waitAfter(now), Clock::duration::zero());
  now = Clock::time_point{} + msec(16.7);
  EXPECT_EQ(pacer.stepsDue(now), 1);
  now += msec(50.0); // a stall of three steps
  EXPECT_EQ(pacer.waitAfter(now), Clock::duration::zero());
  EXPECT_EQ(pacer.stepsDue(now), 3); // the game keeps wall time
  now += msec(2.0);
  // The next picture keeps to the beat: it waits for the next sixtieth, not a whole frame from now.
  const Clock::duration wait = pacer.waitAfter(now);
  EXPECT_GT(wait, Clock::duration::zero());
  EXPECT_LT(wait, msec(1000.0 / 60.0));

  now += std::chrono::seconds(2); // a long stall (a dragged window): the backlog is dropped
  EXPECT_EQ(pacer.stepsDue(now), FramePacer::kMaxSteps);
  EXPECT_EQ(pacer.stepsDue(now), 0);
}

TEST(FramePacer, ChangingTheCapTakesEffectAtOnce) {
  FramePacer pacer(30);
  EXPECT_EQ(pacer.cap(), 30);
  Clock::time_point now{};
  LoopRun run = loop(pacer, now, 1.0, 3.0);
  EXPECT_NEAR(run.pictures, 30, 1);
  for (int cap : {0, -5}) {
    pacer.setCap(cap);
    EXPECT_EQ(pacer.cap(), 0);
  }
  pacer.setCap(120);
  run = loop(pacer, now, 1.0, 3.0);
  EXPECT_NEAR(run.pictures, 120, 1);
  // Besides 60: the one step left over at 30, and the one a picture half-way to it runs ahead.
  EXPECT_NEAR(run.steps, 60, 2);
}

} // namespace
} // namespace dr
