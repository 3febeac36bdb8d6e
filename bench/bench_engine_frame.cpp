// One frame of a scene of 1,000 objects with 3 components each and 100 pending delayed calls.
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public dr::Component {
public:
  std::string_view className() const override { return "Spinner"; }
  float angle = 0.0f;

protected:
  // Scaled by the frame's delta, so the rate does not depend on frame length: a delta of 1/60 adds
  // 1.5.
  void onFrame() override { angle += 90.0f * engine().time().delta(); }
  void onPhysicsStep() override { angle *= 0.999f; }
};

class Mover : public dr::Component {
public:
  std::string_view className() const override { return "Mover"; }

protected:
  void onFrame() override { transform().translate({0.0f, 0.0f, engine().time().delta()}); }
};

// Overrides no frame or physics callback; in the benchmark it also owns the delayed calls.
class Idle : public dr::Component {
public:
  std::string_view className() const override { return "Idle"; }
};

void frameOfThousandObjects(benchmark::State& state) {
  dr::Engine engine;
  // Keeps a pointer to each object's Idle, of which the first 100 get a delayed call.
  std::vector<Idle*> owners;
  for (int i = 0; i < 1000; ++i) {
    dr::SceneObject& o = engine.createObject("o" + std::to_string(i));
    o.add<Spinner>();
    o.add<Mover>();
    owners.push_back(&o.add<Idle>());
  }
  // Far-off calls stay pending for the whole run.
  for (int i = 0; i < 100; ++i) owners[i]->callAfter("later", 1e9f, [] {});
  // One untimed frame first, so work done only on the first frame stays out of the measurement.
  engine.runFrame();
  for (auto _ : state) engine.runFrame();
  // Reads 100 as long as none of the delayed calls has fired.
  state.counters["pending"] = static_cast<double>(engine.delayedCalls().pendingCount());
}
BENCHMARK(frameOfThousandObjects)->Unit(benchmark::kMicrosecond);

} // namespace
