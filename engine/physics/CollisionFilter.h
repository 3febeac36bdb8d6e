#pragma once
// Internal to engine/physics: which pairs of collision objects may touch. Bullet asks when a pair
// first overlaps in the broadphase, and the Dispatcher asks again every step, so that layer and
// body-mode changes reach pairs that already exist. For two sides, a pair touches when:
// - the sides do not belong to the same rigid body, and are not both triggers;
// - a trigger is involved and either side has a rigid body (kinematic included), or, between
//   solids, one side is a dynamic body;
// - some layer of one side collides with some layer of the other (a body's side holds the layers
//   of all its parts; Bullet then asks part by part through the hooks `installPartHooks` sets,
//   which put the question `partsTouch` answers).
// The filter reads the world's CollisionLayers, which must outlive it.

#include "engine/physics/CollisionLayers.h"

#include <btBulletDynamicsCommon.h>

namespace dr {

class RigidBody;
struct ColliderSlot;

class CollisionFilter : public btOverlapFilterCallback {
public:
  // What the rule needs to know about one collision object.
  struct Side {
    const RigidBody* owner = nullptr; // the rigid body it belongs to; nullptr when static
    bool trigger = false;
    bool dynamic = false; // a dynamic body's own object (its compound of solid parts)
    LayerMask layers = 0; // every layer on this side
  };

  explicit CollisionFilter(const CollisionLayers& layers) : layers_(layers) {}

  const CollisionLayers& layers() const { return layers_; }

  bool allows(const Side& a, const Side& b) const;
  bool allows(const btCollisionObject* a, const btCollisionObject* b) const;
  // Two colliders on sides that are allowed: whether their own layers collide.
  bool partsTouch(const ColliderSlot& a, const ColliderSlot& b) const;
  static Side sideOf(const btCollisionObject* o);

  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

  // Bullet asks about the parts of compounds through process-wide hooks; these read the layers of
  // each part's world.
  static void installPartHooks();

  // Bullet's dispatcher with the filter asked again for every pair at every step.
  class Dispatcher : public btCollisionDispatcher {
  public:
    Dispatcher(btCollisionConfiguration* config, const CollisionFilter& filter)
        : btCollisionDispatcher(config), filter_(filter) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

  private:
    const CollisionFilter& filter_;
  };

private:
  const CollisionLayers& layers_;
};

} // namespace dr
