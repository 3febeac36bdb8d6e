#pragma once
// Internal to engine/physics: questions asked of one world's colliders between steps, as they
// stand after the last step (the world refreshes their bounds at its end). Only rays for now.
// Reads the Bullet world it is given, which the PhysicsWorld owns alongside it.

#include "engine/core/Math.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/RaycastHit.h"

#include <optional>

class btCollisionWorld;

namespace dr {

class RigidBody;

class PhysicsQueries {
public:
  explicit PhysicsQueries(const btCollisionWorld& world) : world_(world) {}

  // The closest collider on the ray, within `maxDistance` engine units (100 km at most), on a
  // layer in `mask`; triggers only when `hitTriggers`, and none of `ignore`'s colliders.
  // `direction` need not be unit length; a zero direction or a distance <= 0 finds nothing.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                    bool hitTriggers, const RigidBody* ignore) const;

private:
  const btCollisionWorld& world_;
};

} // namespace dr
