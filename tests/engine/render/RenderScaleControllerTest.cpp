#include "engine/render/RenderScaleController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace dr {
namespace {

// A machine whose frames take `fixedMs` plus `fullScaleMs` times the share of pixels drawn.
struct Machine {
  double fixedMs;
  double fullScaleMs;
  double frame(float scale) const { return fixedMs + fullScaleMs * scale * scale; }
};

// Runs `frames` frames; returns the scale at the end.
float run(RenderScaleController& c, int frames, const std::function<double(float)>& frameMs) {
  for (int i = 0; i < frames; ++i) c.update(frameMs(c.scale()));
  return c.scale();
}

struct SettleCase {
  Machine machine;
  float lowest; // the settled scale lies in [lowest, highest]
  float highest;
};

TEST(RenderScaleController, AutoSettlesWhereFramesFitTheTarget) {
  const std::vector<SettleCase> cases = {
      {{2.0, 8.0}, 1.0f, 1.0f},    // fits at full scale
      {{4.0, 20.0}, 0.60f, 0.70f}, // 4 + 20 s^2 <= 13.3 ms (80% of 16.7) up to s = 0.68
      {{4.0, 60.0}, 0.5f, 0.5f},   // never fits: the floor
  };
  for (const SettleCase& c : cases) {
    RenderScaleController controller;
    controller.setAuto(1000.0 / 60.0);
    const float settled = run(controller, 60 * 30, [&](float s) { return c.machine.frame(s); });
    EXPECT_GE(settled, c.lowest) << "fixed " << c.machine.fixedMs << " pixels " << c.machine.fullScaleMs;
    EXPECT_LE(settled, c.highest) << "fixed " << c.machine.fixedMs << " pixels " << c.machine.fullScaleMs;
    // Settled means it stays.
    EXPECT_FLOAT_EQ(run(controller, 60 * 10, [&](float s) { return c.machine.frame(s); }), settled);
  }
}

TEST(RenderScaleController, ScaleOnlyEverTakesWholeSteps) {
  RenderScaleController controller;
  const Machine machine{3.0, 17.0};
  for (int i = 0; i < 60 * 20; ++i) {
    const float s = controller.update(machine.frame(controller.scale()));
    const float steps = s / RenderScaleController::kStep;
    EXPECT_NEAR(steps, std::round(steps), 1e-4f);
    EXPECT_GE(s, RenderScaleController::kMinScale);
    EXPECT_LE(s, RenderScaleController::kMaxScale);
  }
}

TEST(RenderScaleController, ComesBackUpWhenTheLoadGoes) {
  RenderScaleController controller;
  const Machine heavy{4.0, 40.0}, light{1.0, 4.0};
  EXPECT_LT(run(controller, 60 * 10, [&](float s) { return heavy.frame(s); }), 0.7f);
  EXPECT_FLOAT_EQ(run(controller, 60 * 30, [&](float s) { return light.frame(s); }), 1.0f);
}

TEST(RenderScaleController, AnOddHiccupDoesNotKeepThePictureBlurred) {
  // A light scene on a busy machine: one frame in thirty is held up by something else.
  RenderScaleController controller;
  controller.setFixed(0.5f);
  controller.setAuto();
  int frame = 0;
  const float end =
      run(controller, 60 * 30, [&](float s) { return ++frame % 30 == 0 ? 40.0 : 2.0 + 4.0 * s * s; });
  EXPECT_FLOAT_EQ(end, 1.0f);
}

TEST(RenderScaleController, FixedScaleIgnoresFrameTimes) {
  const std::vector<std::pair<float, float>> cases = {
      {0.75f, 0.75f}, {0.2f, 0.5f}, {3.0f, 1.0f}, {0.62f, 0.6f}};
  for (const auto& [asked, held] : cases) {
    RenderScaleController controller;
    controller.setFixed(asked);
    EXPECT_FALSE(controller.isAuto());
    EXPECT_FLOAT_EQ(run(controller, 600, [](float) { return 100.0; }), held) << "asked " << asked;
  }
}

TEST(RenderScaleController, BackToAutoStartsFromTheFixedScale) {
  RenderScaleController controller;
  controller.setFixed(0.5f);
  controller.setAuto(1000.0 / 30.0);
  EXPECT_TRUE(controller.isAuto());
  EXPECT_DOUBLE_EQ(controller.targetMs(), 1000.0 / 30.0);
  EXPECT_FLOAT_EQ(controller.scale(), 0.5f);
  EXPECT_FLOAT_EQ(run(controller, 60 * 30, [](float) { return 5.0; }), 1.0f);
}

TEST(RenderScaleController, FramesHeldToTheRefreshKeepFullScale) {
  // Vsync honoured: every frame takes a whole refresh, however light; nothing to lower for.
  RenderScaleController controller;
  controller.setRefreshInterval(1000.0 / 60.0);
  int lowered = 0;
  for (int i = 0; i < 60 * 60; ++i) lowered += controller.update(1000.0 / 60.0 + (i % 3) * 0.1) < 1.0f;
  EXPECT_TRUE(controller.refreshPaced());
  EXPECT_EQ(lowered, 0);
}

TEST(RenderScaleController, MissedRefreshesLowerTheScaleAndItClimbsBack) {
  // Vsync honoured on a machine too slow for full scale: a frame of more than one refresh
  // takes two. Below 0.8 scale the work fits one refresh.
  RenderScaleController controller;
  const double refresh = 1000.0 / 60.0;
  controller.setRefreshInterval(refresh);
  const auto paced = [&](float s) { return s > 0.8f ? 2 * refresh : refresh; };
  int atOrBelow = 0, frames = 60 * 60;
  for (int i = 0; i < frames; ++i) atOrBelow += controller.update(paced(controller.scale())) <= 0.8f;
  EXPECT_GT(atOrBelow, frames * 3 / 4); // mostly on time, with a try upwards now and then
  EXPECT_LE(controller.scale(), 0.85f);
}

TEST(RenderScaleController, VsyncThatDoesNotWaitIsTreatedAsNone) {
  // A driver that takes the swap interval but does not wait (software GL under Xvfb).
  RenderScaleController controller;
  controller.setRefreshInterval(1000.0 / 60.0);
  const Machine machine{4.0, 20.0};
  const float settled = run(controller, 60 * 30, [&](float s) { return machine.frame(s); });
  EXPECT_FALSE(controller.refreshPaced());
  EXPECT_LE(settled, 0.7f);
}

} // namespace
} // namespace dr
