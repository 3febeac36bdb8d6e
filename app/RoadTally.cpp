/*
 * Walks the engine's objects once, summing the collection counts that pickups and magnets keep
 * themselves and counting cars and wrecks.
 */
#include "app/RoadTally.h"

#include "engine/core/Engine.h"
#include "game/track/boostercollision.h"
#include "game/track/magnetScript.h"
#include "game/track/startMove.h"

namespace dr::app {

RoadTally roadTally(Engine& engine) {
  RoadTally t;
  std::string kinds;
  const auto add = [&](const std::string& name, int n) {
    // Uncollected items stay out of the list; two objects sharing a name get an entry each.
    if (n <= 0) return;
    t.pickups += n;
    kinds += (kinds.empty() ? "" : ", ") + name + " " + std::to_string(n);
  };
  for (SceneObject* o : engine.objects()) {
    if (const auto* p = o->get<game::boostercollision>()) add(o->name(), p->collections);
    if (const auto* m = o->get<game::magnetScript>()) add(o->name(), m->collections);
    // Only the set the level switched on is on the road.
    const auto* car = o->get<game::startMove>();
    // The parent's state is tested, not the car's own, so a car switched off by itself still
    // counts.
    if (!car || !o->parent() || !o->parent()->activeInHierarchy()) continue;
    ++t.cars;
    if (car->missileHit) ++t.carsWrecked;
  }
  t.pickupKinds = kinds.empty() ? "none" : kinds;
  return t;
}

} // namespace dr::app
