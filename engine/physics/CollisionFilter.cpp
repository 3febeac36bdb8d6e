/*
 * Reduces each collision object to a `Side` and decides from two sides whether the pair may touch.
 * The broadphase callback and the dispatcher both go through the same `allows`, so one rule covers
 * new and existing pairs. For a body that answer is coarse, as it merges the layers of all parts;
 * the part hooks then settle each pair of child shapes.
 */
#include "engine/physics/CollisionFilter.h"

#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace dr {

namespace {

// Walks the set bits of `a` and stops once none are left: with a = 0b101, only the rows of layers
// 0 and 2 are looked up.
bool masksCollide(const CollisionLayers& layers, LayerMask a, LayerMask b) {
  for (int l = 0; l < kLayerCount && a; ++l, a >>= 1)
    if ((a & 1u) && (layers.collidesWith(l) & b)) return true;
  return false;
}

const ColliderSlot* slotOfShape(const btCollisionShape* shape) {
  return shape ? static_cast<const ColliderSlot*>(shape->getUserPointer()) : nullptr;
}

// The parts of one body may sit on different layers; Bullet asks per part.
bool partsMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
  const ColliderSlot* sa = slotOfShape(a);
  const ColliderSlot* sb = slotOfShape(b);
  // Shapes with no collider slot, or with no world in common, are left to Bullet rather than
  // filtered here.
  if (!sa || !sb || !sa->world || sa->world != sb->world) return true;
  return sa->world->layers().collide(layerOf(*sa), layerOf(*sb));
}

} // namespace

CollisionFilter::Side CollisionFilter::sideOf(const btCollisionObject* o) {
  // An object of neither kind keeps layers 0, which `masksCollide` matches with nothing.
  Side s;
  if (o->getUserIndex() == kBodyObject) {
    const auto* b = static_cast<const BodySlot*>(o->getUserPointer());
    s.owner = b->rigidBody;
    s.dynamic = !o->isStaticOrKinematicObject();
    for (const ColliderSlot* p : b->parts) s.layers |= layerBit(layerOf(*p));
  } else if (o->getUserIndex() == kColliderObject) {
    const auto* c = static_cast<const ColliderSlot*>(o->getUserPointer());
    s.owner = c->collider->attachedBody();
    s.trigger = c->trigger;
    s.layers = layerBit(layerOf(*c));
  }
  return s;
}

bool CollisionFilter::allows(const Side& a, const Side& b) const {
  // Two static sides both have a null owner, which must not count as sharing a body.
  if (a.owner && a.owner == b.owner) return false;
  if (a.trigger && b.trigger) return false;
  if (a.trigger || b.trigger) {
    // A kinematic body meets a static trigger, since one side has an owner, but not a static
    // solid, since neither is dynamic.
    if (!a.owner && !b.owner) return false;
  } else if (!a.dynamic && !b.dynamic) {
    return false;
  }
  return masksCollide(layers_, a.layers, b.layers);
}

bool CollisionFilter::allows(const btCollisionObject* a, const btCollisionObject* b) const {
  return allows(sideOf(a), sideOf(b));
}

bool CollisionFilter::partsTouch(const ColliderSlot& a, const ColliderSlot& b) const {
  return layers_.collide(layerOf(a), layerOf(b));
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  return allows(static_cast<const btCollisionObject*>(p0->m_clientObject),
                static_cast<const btCollisionObject*>(p1->m_clientObject));
}

void CollisionFilter::installPartHooks() {
  gCompoundChildShapePairCallback = &partsMayTouch;
  gCompoundCompoundChildShapePairCallback = &partsMayTouch;
}

bool CollisionFilter::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsCollision(a, b) && filter_.allows(a, b);
}

} // namespace dr
