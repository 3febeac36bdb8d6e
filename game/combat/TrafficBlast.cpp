#include "game/combat/TrafficBlast.h"

#include "engine/core/Engine.h"
#include "game/combat/CarWreck.h"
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
  // Only what carries the traffic car's component: a hurdle or a drum on the layer just sees the
  // blast. (Rockets fly on levels without target cars, so the target count never moves here.)
  const CarParts car = carOf(&touched);
  return car.car && wreckCar(car);
}

void blastTraffic(Engine& engine, SceneObject& touched, Vec3 at) {
  if (engine.prefabs().has(kRocketBlastPrefab))
    engine.instantiate(kRocketBlastPrefab, at, identityRotation());
  wreckTrafficCar(touched);
}

} // namespace dr::game
