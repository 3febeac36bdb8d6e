// Simulated seconds per wall second of an autopilot race, headless, one core: on level 1 and on
// each of the thirty levels; and how long the race scene takes to build for a level, headless and
// with a (null) renderer making every look.
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "engine/render/NullRenderer.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/race/endlessmodeGraphics.h"

#include <benchmark/benchmark.h>

namespace {

void race(benchmark::State& state, int level) {
  dr::app::GameSession session({});
  session.store().setInt(dr::game::keys::levels, level);
  if (!session.engine().loadScene("desert")) {
    state.SkipWithError("no race scene in this build");
    return;
  }
  session.autopilot().enabled = true;
  std::int64_t frames = 0;
  for (auto _ : state) {
    session.runFrame();
    ++frames;
    // A finished race idles at time scale 0; ride it again instead.
    const dr::game::GameModeState& mode = dr::game::shared::endlessmodeGraphics::gameMode;
    if (mode == dr::game::GameMode::GameOver || mode == dr::game::GameMode::LevelComplete)
      session.engine().reloadScene();
  }
  // Each frame is 1/60 s of the game's clock.
  state.counters["simulated_s_per_s"] =
      benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
}

void autopilotRaceLevel1(benchmark::State& state) { race(state, 1); }
BENCHMARK(autopilotRaceLevel1)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void autopilotRace(benchmark::State& state) { race(state, static_cast<int>(state.range(0))); }
BENCHMARK(autopilotRace)->DenseRange(1, 30)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Building the race scene once its sounds are made (the first load synthesises them).
void sceneBuild(benchmark::State& state, bool drawn) {
  dr::app::GameSession session({});
  dr::NullRenderer renderer;
  if (drawn) session.attachRenderer(renderer);
  session.store().setInt(dr::game::keys::levels, static_cast<int>(state.range(0)));
  if (!session.engine().loadScene("desert")) {
    state.SkipWithError("no race scene in this build");
    return;
  }
  for (auto _ : state) session.engine().reloadScene();
  state.counters["objects"] = static_cast<double>(session.engine().objectCount());
}

// One level per track patch: desert, canyon, town, bridge, highway.
void sceneBuildHeadless(benchmark::State& state) { sceneBuild(state, false); }
BENCHMARK(sceneBuildHeadless)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);
void sceneBuildDrawn(benchmark::State& state) { sceneBuild(state, true); }
BENCHMARK(sceneBuildDrawn)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
