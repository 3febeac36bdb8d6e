// What the two close rivals cost: one frame of the race scene on level 3 with both rivals racing
// beside the autopilot's bike, against the same frame with the rivals switched off, and one
// physics step of that scene with and without them. Each race is driven for 20 s before it is
// measured, so the rivals are level with the player, kicking and being struck.
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kRivals[] = {"opponentFatguyBike", "heavybike endless"};

struct Race {
  dr::app::GameSession session{{}};
  bool rivals;
  bool ok = false;

  explicit Race(bool withRivals) : rivals(withRivals) {
    session.store().setInt(dr::game::keys::levels, 3);
    session.autopilot().enabled = true;
    ok = start();
  }
  bool start() {
    if (!session.engine().loadScene("desert")) return false;
    session.runFrames(60 * 20);
    if (!rivals)
      for (const char* name : kRivals)
        if (dr::SceneObject* r = session.engine().find(name)) r->setActive(false);
    return true;
  }
  bool over() const {
    const dr::game::GameModeState& mode = dr::game::shared::endlessmodeGraphics::gameMode;
    return mode == dr::game::GameMode::GameOver || mode == dr::game::GameMode::LevelComplete;
  }
};

void raceFrame(benchmark::State& state) {
  Race race(state.range(0) != 0);
  if (!race.ok) return state.SkipWithError("no race scene in this build");
  for (auto _ : state) {
    race.session.runFrame();
    if (race.over()) {
      state.PauseTiming();
      race.start();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(raceFrame)->ArgName("rivals")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void racePhysicsStep(benchmark::State& state) {
  Race race(state.range(0) != 0);
  if (!race.ok) return state.SkipWithError("no race scene in this build");
  dr::PhysicsWorld& world = race.session.physics();
  int steps = 0;
  for (auto _ : state) {
    world.physicsStep(0.02f);
    if (++steps == 50) { // the race goes on a second between the steps measured
      state.PauseTiming();
      race.session.runFrames(60);
      if (race.over()) race.start();
      steps = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(racePhysicsStep)->ArgName("rivals")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
