// One physics step of a race-sized world: the player's bike, two rival bikes, 40 kinematic cars
// driving ahead, 300 static roadside colliders and the road mesh, plus the bike's two forward
// raycasts. The cars move every step, as traffic does.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriangleMeshCollider.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/heavyBikeTurns.h"
#include "game/scenes/PlayerBikePrefab.h"

#include <benchmark/benchmark.h>

namespace {

using namespace dr;

constexpr float kStep = 0.02f;
constexpr float kStartZ = -900.0f;

// Lays a flat strip from x -3 to 9 and z -1000 to 3000: 201 pairs of vertices 20 apart, joined by
// 200 quads of two triangles.
void road(Engine& engine) {
  std::vector<Vec3> v;
  std::vector<std::uint32_t> ix;
  for (int i = 0; i <= 200; ++i) {
    const float z = -1000.0f + 20.0f * static_cast<float>(i);
    v.push_back({-3.0f, 0.0f, z});
    v.push_back({9.0f, 0.0f, z});
  }
  for (std::uint32_t i = 0; i < 200; ++i) {
    const std::uint32_t a = 2 * i;
    // Vertex a is the left one of a row and a + 2 the left one of the next. The first quad gives
    // 0, 2, 1 and 1, 2, 3, which wind the same way, so both normals point along +Y by the
    // right-hand rule.
    ix.insert(ix.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
  engine.createObject("road").add<TriangleMeshCollider>(std::move(v), std::move(ix));
}

// Builds a rival at the start line from a box, a body and two child wheels in line, the front at z
// 0.65 and the rear at -0.65.
SceneObject& rival(Engine& engine, float x) {
  SceneObject& r = engine.createObject("opponentTallguys");
  r.setLayer(game::layers::Rivals);
  r.transform().setPosition({x, 0.0f, kStartZ});
  r.add<BoxCollider>(Vec3{0.3f, 0.45f, 1.5f}).setCenter({0.0f, 0.55f, 0.0f});
  auto& rb = r.add<RigidBody>();
  rb.setMass(30.0f);
  rb.setDrag(0.02f);
  // Wheels in line give no support sideways, so rotation about Z is locked to keep the rival from
  // tipping over.
  rb.setFrozen(Freeze::RotationZ);
  rb.setCenterOfMass({0.0f, 0.15f, 0.0f});
  for (float z : {0.65f, -0.65f}) {
    SceneObject& w = engine.createObject("wheel", &r);
    w.transform().setLocalPosition({0.0f, 0.35f, z});
    auto& wheel = w.add<WheelCollider>();
    wheel.suspensionDistance = 0.15f;
    wheel.spring = 1470.0f;
    wheel.damper = 210.0f;
    wheel.forwardGrip = wheel.sidewaysGrip = 5.0f;
    wheel.topSpeedPerTorque = 0.064f;
    wheel.frictionLift = 0.15f;
    // Only the rear wheel, at negative z, is driven.
    wheel.motorTorque = z < 0.0f ? 185.0f : 0.0f;
  }
  return r;
}

struct RaceWorld {
  Engine engine;
  PhysicsWorld physics;
  SceneObject* bike = nullptr;
  std::vector<SceneObject*> riders;
  std::vector<SceneObject*> cars;

  RaceWorld() {
    engine.addSystem(physics);
    engine.services().physics = &physics;
    road(engine);
    for (int i = 0; i < 300; ++i) {
      SceneObject& prop = engine.createObject("prop");
      const float side = i % 2 ? -2.5f : 7.5f;
      // The integer division puts props 0 and 1 in the same row, one on each side, so 300 props
      // make 150 rows from z -900 to 590.
      prop.transform().setPosition({side, 0.5f, kStartZ + 10.0f * static_cast<float>(i / 2)});
      prop.add<BoxCollider>(Vec3{1.0f, 1.0f, 2.0f});
    }
    for (int i = 0; i < 40; ++i) {
      SceneObject& car = engine.createObject("car");
      car.setTag("car");
      car.setLayer(game::layers::PushedBack); // in the lanes beside the bikes
      // Cars alternate between two lanes and start 35 apart, from z -840 to 525. settle() repeats
      // this z formula, so the two must stay alike.
      car.transform().setPosition(
          {i % 2 ? -0.5f : 5.5f, 0.6f, kStartZ + 60.0f + 35.0f * static_cast<float>(i)});
      car.add<BoxCollider>(Vec3{1.6f, 1.2f, 3.5f});
      car.add<RigidBody>().setKinematic(true);
      cars.push_back(&car);
    }
    game::registerPlayerBikePrefab(engine.prefabs());
    bike = engine.instantiate(game::kPlayerBikePrefab, {2.2f, 0.0f, kStartZ}, identityRotation());
    auto* turns = bike->get<game::heavyBikeTurns>();
    bike->get<RigidBody>()->setCenterOfMass(turns->COM->localPosition());
    // The same torque as on the rivals' rear wheels, so all three bikes are driven alike.
    turns->wheel_r->motorTorque = 185.0f;
    riders = {bike, &rival(engine, 1.2f), &rival(engine, 3.4f)};
    settle();
  }
  // Members are destroyed in reverse order, physics before engine, so the system is taken out
  // while both still exist.
  ~RaceWorld() { engine.removeSystem(physics); }

  // Everything back to the start line, then a few steps to settle on the springs.
  void settle() {
    // Riders keep their own x, so they return to their lanes, and get their starting speed again
    // after the teleport.
    for (SceneObject* r : riders) {
      RigidBody& rb = *r->get<RigidBody>();
      rb.teleport({r->transform().position().x, 0.0f, kStartZ}, identityRotation());
      rb.setVelocity({0.0f, 0.0f, 11.0f});
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
      const Vec3 p = cars[i]->transform().position();
      cars[i]->transform().setPosition({p.x, p.y, kStartZ + 60.0f + 35.0f * static_cast<float>(i)});
    }
    // These are full steps, 0.4 s in all, so the cars have already moved 3.2 ahead when settle()
    // returns.
    for (int i = 0; i < 20; ++i) step();
  }

  int step() {
    // Cars move 0.16 a step, before the physics step, so that it works with their new places.
    for (SceneObject* car : cars) car->transform().translate({0.0f, 0.0f, 8.0f * kStep}, Space::World);
    physics.physicsStep(kStep);
    const Vec3 at = bike->transform().position();
    const Vec3 ahead = bike->transform().forward();
    int hits = 0;
    // The rays start from where the bike is after the step. Their offsets are added along world
    // axes and do not turn with the bike; only the direction follows it. Each hit adds one, so the
    // result is 0 to 2.
    hits += physics.raycast(at + Vec3(0.0f, 0.5f, 0.75f), ahead, 1.0f, 2304u).has_value();
    hits += physics.raycast(at + Vec3(0.0f, 0.07f, 0.5f), ahead, 0.3f, 2304u).has_value();
    return hits;
  }
};

void physicsStepOfARace(benchmark::State& state) {
  // Building the world, with its first settle(), happens before the timed loop.
  RaceWorld world;
  int steps = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(world.step());
    if (++steps == 5000) { // about a kilometre: back to the start before the road ends
      // The reset runs 20 steps of its own, which must not count as measured time.
      state.PauseTiming();
      world.settle();
      steps = 0;
      state.ResumeTiming();
    }
  }
  state.counters["bodies"] = static_cast<double>(world.physics.bodyCount());
  state.counters["colliders"] = static_cast<double>(world.physics.colliderCount());
  // Shows whether the bike really rode: a value near -900 means it has hardly left the start since
  // the last settle().
  state.counters["bikeZ"] = world.bike->transform().position().z;
}
BENCHMARK(physicsStepOfARace)->Unit(benchmark::kMicrosecond);

} // namespace
