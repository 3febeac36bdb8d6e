// What blending pictures between game steps costs on the main thread, on a race scene (level 17
// after ten seconds of autopilot, null renderer): keeping the poses from the scene (a step that
// follows no picture), and one picture as it is (no interpolation), on its step while keeping
// its poses for the next step, and blended half-way between two steps.
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/core/ProfileKeys.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Race {
  dr::app::GameSession session{{}};
  dr::NullRenderer renderer;
  Race() {
    session.attachRenderer(renderer);
    session.store().setInt(dr::game::keys::levels, 17);
    session.engine().loadScene("desert");
    session.autopilot().enabled = true;
    session.renderSystem()->setInterpolating(true);
    session.engine().runFrames(600);
  }
  dr::RenderSystem& render() { return *session.renderSystem(); }
};

Race& race() {
  static auto* shared = new Race(); // one scene for all, built once
  return *shared;
}

void keepPosesForAStep(benchmark::State& state) {
  Race& r = race();
  dr::StepPoses poses;
  for (auto _ : state) {
    poses.remember(r.session.engine());
    benchmark::DoNotOptimize(poses.size());
  }
  state.counters["kept"] = static_cast<double>(poses.size());
}
BENCHMARK(keepPosesForAStep)->Unit(benchmark::kMicrosecond);

// One picture with the null renderer (collecting and planning the views, no GL).
void picture(benchmark::State& state, bool interpolating, float fraction) {
  Race& r = race();
  r.render().setInterpolating(interpolating);
  r.session.engine().runFrame(); // poses as this step began
  r.render().setStepFraction(fraction);
  for (auto _ : state) r.render().draw();
  const dr::FrameContent shown = r.render().lastContent();
  r.render().setStepFraction(1.0f);
  dr::FrameContent asItIs;
  dr::Vec4 tint;
  r.render().collect(asItIs, tint);
  int blended = 0;
  for (std::size_t i = 0; i < shown.items.size() && i < asItIs.items.size(); ++i)
    blended += shown.items[i].world != asItIs.items[i].world;
  state.counters["items"] = static_cast<double>(shown.items.size());
  state.counters["blended"] = blended;
}
void pictureAsItIs(benchmark::State& state) { picture(state, false, 1.0f); }
void pictureOnAStepKeepingPoses(benchmark::State& state) { picture(state, true, 1.0f); }
void pictureHalfWay(benchmark::State& state) { picture(state, true, 0.5f); }
BENCHMARK(pictureAsItIs)->Unit(benchmark::kMicrosecond);
BENCHMARK(pictureOnAStepKeepingPoses)->Unit(benchmark::kMicrosecond);
BENCHMARK(pictureHalfWay)->Unit(benchmark::kMicrosecond);

} // namespace
