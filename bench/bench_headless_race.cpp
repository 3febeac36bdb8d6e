// Simulated seconds per wall second of an autopilot race on level 1, headless, one core.
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/race/endlessmodeGraphics.h"

#include <benchmark/benchmark.h>

namespace {

void autopilotRaceLevel1(benchmark::State& state) {
  dr::app::GameSession session({});
  session.store().setInt(dr::game::keys::levels, 1);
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
BENCHMARK(autopilotRaceLevel1)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
