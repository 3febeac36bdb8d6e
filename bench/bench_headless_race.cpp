// Simulated seconds per wall second of an autopilot race, headless, one core: level 1 (one
// wide-road rival, far to the side) and level 3 (both close rivals racing, kicking and being struck).
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/race/endlessmodeGraphics.h"

#include <benchmark/benchmark.h>

namespace {

void autopilotRace(benchmark::State& state) {
  dr::app::GameSession session({});
  session.store().setInt(dr::game::keys::levels, static_cast<int>(state.range(0)));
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
BENCHMARK(autopilotRace)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(3)
    ->Arg(6)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);

} // namespace
