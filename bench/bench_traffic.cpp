// What the road's moving things cost a frame: the supply pickups, the magnet, two coin groups,
// fourteen lane cars and six crossroads of crossing traffic passing a bike at race pace, alone in a
// world with physics (the game logic of the traffic and the pickups, and the rays the cars cast);
// and a whole autopilot race on a car-hunt level (fourteen cars on the road), per frame and as
// simulated seconds per wall second.
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/SettingsStore.h"
#include "game/content/TrackPatches.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/scenes/HurdleSetBuilder.h"
#include "game/scenes/RoadItemsBuilder.h"
#include "game/track/findTarget.h"

#include <benchmark/benchmark.h>

namespace {

using namespace dr;

void roadItemsFrame(benchmark::State& state) {
  PhysicsWorld physics;
  SettingsStore store(":memory:");
  store.setInt(game::keys::levels, 24);
  Engine engine;
  engine.addSystem(physics);
  engine.services().physics = &physics;
  engine.services().store = &store;
  game::shared::endlessmodeGraphics::gameMode.assume(game::GameMode::Idle);
  game::shared::handleArrow::start = true;

  SceneObject& bike = engine.createObject("bike");
  bike.setTag("Player");
  bike.transform().setPosition({2.8f, 0.0f, -900.0f});
  SceneObject& point = engine.createObject("coinLocation", &bike);
  point.setTag("CoinLocation");
  bike.add<game::findTarget>();

  SceneObject& finish = engine.createObject("levelClear");
  finish.transform().setPosition({2.85f, 0.0f, 5000.0f});
  SceneObject& pickups = engine.createObject("pickups");
  for (const char* name : game::kPickupNames) {
    SceneObject& p = engine.createObject(name, &pickups);
    p.transform().setPosition({3.129f, 0.6f, -850.0f});
    game::dressPickup(engine, p);
  }
  game::buildMagnet(engine, pickups, {3.129f, 0.6f, -700.0f});
  for (int i = 0; i < 2; ++i)
    game::buildCoinGroup(engine, engine.createObject("coins" + std::to_string(i)),
                         {2.5f, 0.0f, -820.0f + 100.0f * static_cast<float>(i)}, &finish);
  SceneObject& cars = engine.createObject("hurdles10");
  for (int i = 0; i < 14; ++i) {
    SceneObject& root = engine.createObject("targetCar" + std::to_string(i), &cars);
    root.transform().setPosition({i % 2 ? 3.8f : 1.8f, 0.0f, -800.0f + 60.0f * static_cast<float>(i)});
    game::buildTrafficCar(engine, root, i, true);
  }
  SceneObject& crossings = engine.createObject("crossingTraffic");
  int serial = 0;
  for (const game::patches::CrossingCar& car : game::patches::patch(2).crossing) {
    game::buildCrossing(engine, crossings, car,
                        game::patches::crossroadsSlots()[static_cast<std::size_t>(serial)], serial,
                        car.partner);
    ++serial;
  }
  engine.runFrame();

  // The bike rides at race pace (12 units a second) and starts over at the end of the road.
  for (auto _ : state) {
    Vec3 p = bike.transform().position();
    p.z = p.z > 600.0f ? -900.0f : p.z + 0.2f;
    bike.transform().setPosition(p);
    engine.runFrame();
  }
  state.counters["objects"] = static_cast<double>(engine.objectCount());
  engine.removeSystem(physics);
}
BENCHMARK(roadItemsFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void carHuntRace(benchmark::State& state) {
  app::GameSession session({});
  session.store().setInt(game::keys::levels, static_cast<int>(state.range(0)));
  if (!session.engine().loadScene("desert")) {
    state.SkipWithError("no race scene in this build");
    return;
  }
  session.autopilot().enabled = true;
  std::int64_t frames = 0;
  for (auto _ : state) {
    session.runFrame();
    ++frames;
    const game::GameModeState& mode = game::shared::endlessmodeGraphics::gameMode;
    if (mode == game::GameMode::GameOver || mode == game::GameMode::LevelComplete)
      session.engine().reloadScene();
  }
  state.counters["simulated_s_per_s"] =
      benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(carHuntRace)->Arg(24)->Arg(3)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
