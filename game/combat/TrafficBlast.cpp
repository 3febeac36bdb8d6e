#include "game/combat/TrafficBlast.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/RacePorts.h"

namespace dr::game {

std::optional<RaycastHit> trafficAhead(Engine& engine, Vec3 from, Vec3 direction, float distance) {
  const PhysicsWorld* world = engine.services().physics;
  if (!world || distance <= 0.0f) return std::nullopt;
  return world->raycast(from, direction, distance, layerBit(layers::PushedBack), TriggerHits::Include);
}

bool wreckTrafficCar(SceneObject& touched) {
  // The car's root is the nearest one up the tree with the car component (the touched body's
  // parent or grandparent, as the car is built); the intact car is the root's child holding it.
  SceneObject* intact = &touched;
  while (intact->parent() && !intact->parent()->get<TrafficCar>()) intact = intact->parent();
  SceneObject* root = intact->parent();
  TrafficCar* car = root ? root->get<TrafficCar>() : nullptr;
  if (!car || car->carWrecked()) return false;
  car->setCarWrecked();
  if (Transform* wreck = root->transform().child(1); wreck && &wreck->object() != intact)
    wreck->object().setActive(true);
  intact->setActive(false);
  return true;
}

void blastTraffic(Engine& engine, SceneObject& touched, Vec3 at) {
  if (engine.prefabs().has(kRocketBlastPrefab))
    engine.instantiate(kRocketBlastPrefab, at, identityRotation());
  wreckTrafficCar(touched);
}

} // namespace dr::game
