/*
 * Casts a ray through Bullet and reports the nearest collider that passes the layer, trigger and
 * ignored-body tests. `raycast` checks and scales the ray, then `RayCollector` filters twice:
 * `needsCollision` rejects whole objects early, and `addSingleResult` tests the exact collider
 * hit, since one body may hold parts on several layers.
 */
#include "engine/physics/PhysicsQueries.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace dr {

using bullet::fromBt;
using bullet::toBt;

namespace {

constexpr float kLongestRay = 100000.0f;

// Keeps the closest accepted hit; bodies are tested part by part.
struct RayCollector : btCollisionWorld::RayResultCallback {
  LayerMask mask = kAllLayers;
  bool triggers = true;
  const RigidBody* ignore = nullptr;
  ColliderSlot* slot = nullptr;
  btVector3 normal{0, 0, 0};

  bool accepts(const ColliderSlot& s) const {
    if (!(layerBit(layerOf(s)) & mask)) return false;
    if (s.trigger && !triggers) return false;
    return !ignore || s.collider->attachedBody() != ignore;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == kColliderObject)
      return accepts(*static_cast<const ColliderSlot*>(o->getUserPointer()));
    if (o->getUserIndex() != kBodyObject) return false;
    const auto* b = static_cast<const BodySlot*>(o->getUserPointer());
    if (ignore && b->rigidBody == ignore) return false;
    // One matching part is enough here; a hit on another part of the same body is refused later by
    // `accepts`.
    for (const ColliderSlot* p : b->parts)
      if (layerBit(layerOf(*p)) & mask) return true;
    return false;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderSlot* s = colliderAt(r.m_collisionObject, child);
    // Returning the unchanged fraction keeps a refused hit from shortening the ray, so a collider
    // behind it can still be found.
    if (!s || !accepts(*s) || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    slot = s;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

} // namespace

std::optional<RaycastHit> PhysicsQueries::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                  LayerMask mask, bool hitTriggers,
                                                  const RigidBody* ignore) const {
  const float len = glm::length(direction);
  // Written as negated comparisons so that NaN is refused along with zero and negative values.
  if (!(len > 0.0f) || !std::isfinite(len) || !(maxDistance > 0.0f)) return std::nullopt;
  // Even an infinite maximum gives a finite end point for the ray.
  const float reach = std::min(maxDistance, kLongestRay);
  const Vec3 dir = direction / len;
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + dir * reach);
  RayCollector cb;
  cb.mask = mask;
  cb.triggers = hitTriggers;
  cb.ignore = ignore;
  world_.rayTest(from, to, cb);
  if (!cb.slot) return std::nullopt;
  RaycastHit hit;
  // The fraction is of `reach`, not of the length of `direction`: 0.25 along a 40 m ray is 10 m.
  hit.distance = cb.m_closestHitFraction * reach;
  hit.point = origin + dir * hit.distance;
  const float nl = cb.normal.length();
  // A zero normal cannot be normalised, so the hit gets one facing back along the ray.
  hit.normal = nl > 0.0f ? fromBt(cb.normal / nl) : -dir;
  hit.collider = cb.slot->collider;
  hit.object = &hit.collider->object();
  hit.body = hit.collider->attachedBody() ? &hit.collider->attachedBody()->object() : hit.object;
  hit.root = &hit.object->transform().root().object();
  return hit;
}

} // namespace dr
