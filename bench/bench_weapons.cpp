// What the player's weapons cost: one frame of the race scene on level 3 with both rivals beside
// the autopilot's bike, the rider swinging the bat and firing the pistol without a pause (a new
// strike as soon as the last has ended), against the same race without strikes. The difference is
// the weapons' own work: the rig's states, the arm rays each physics step and the shot tests.
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "engine/core/SceneObject.h"
#include "game/combat/weaponAI.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"

#include <benchmark/benchmark.h>

namespace {

struct Race {
  dr::app::GameSession session{{}};
  dr::game::weaponAI* weapons = nullptr;
  bool ok = false;

  Race() {
    session.store().setInt(dr::game::keys::levels, 3);
    session.autopilot().enabled = true;
    ok = start();
  }
  bool start() {
    if (!session.engine().loadScene("desert")) return false;
    session.runFrames(60 * 20);
    dr::SceneObject* bike = session.engine().findWithTag("Player");
    weapons = bike ? bike->get<dr::game::weaponAI>() : nullptr;
    return weapons != nullptr;
  }
  bool over() const {
    const dr::game::GameModeState& mode = dr::game::shared::endlessmodeGraphics::gameMode;
    return mode == dr::game::GameMode::GameOver || mode == dr::game::GameMode::LevelComplete;
  }
  void strike(int frame) {
    if (weapons->isAttacking) return;
    session.store().setInt(dr::game::keys::ammos, 50);
    if (frame % 2)
      weapons->AxeAttack_Left();
    else
      weapons->WeaponFire();
  }
};

void weaponFrame(benchmark::State& state) {
  Race race;
  if (!race.ok) return state.SkipWithError("no race scene in this build");
  const bool strikes = state.range(0) != 0;
  int frame = 0;
  for (auto _ : state) {
    if (strikes) race.strike(++frame);
    race.session.runFrame();
    if (race.over()) {
      state.PauseTiming();
      race.start();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(weaponFrame)->ArgName("strikes")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
