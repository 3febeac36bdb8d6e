#pragma once
// Internal to engine/physics: the Bullet objects behind each collider and rigid body, owned by
// the PhysicsWorld. Bullet's user pointers lead back here: a standalone collision object carries
// kColliderObject and its ColliderSlot, a body kBodyObject and its BodySlot, and every shape its
// ColliderSlot.

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace dr {

class PhysicsWorld;
class RigidBody;
struct BodySlot;

inline constexpr int kColliderObject = 1;
inline constexpr int kBodyObject = 2;

struct ColliderSlot {
  PhysicsWorld* world = nullptr;
  Collider* collider = nullptr;
  std::uint64_t id = 0; // registration order: contact events are sorted by it
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;
  // Exactly one of these: its own collision object, or a part of a body's compound.
  std::unique_ptr<btCollisionObject> object;
  BodySlot* part = nullptr;
  // As built; a difference found at a step rebuilds the slot.
  bool trigger = false;
  Vec3 center{0.0f};
  PhysicsMaterial material{};
  // Pose last given to `object` (static ones are moved only when it changes).
  Vec3 syncedPosition{0.0f};
  Quat syncedRotation = identityRotation();
  bool follows = false; // moves with a rigid body: synced every step
};

struct BodySlot {
  RigidBody* rigidBody = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderSlot*> parts; // in compound child order
  // The transform as it read right after the last write-back; anything else is a teleport.
  Vec3 writtenPosition{0.0f};
  Quat writtenRotation = identityRotation();
  // Motion going into the last step: contacts report the speed they met at.
  Vec3 stepVelocity{0.0f};
  Vec3 stepSpin{0.0f};
  Vec3 stepCentre{0.0f};
};

// The layer a collider's contacts and rays are filtered by: its object's.
inline int layerOf(const ColliderSlot& s) { return s.collider->object().layer(); }

// The collider behind a collision object: the object's own, or for a body the part at
// `childIndex` in its compound (the first part when Bullet names none).
inline ColliderSlot* colliderAt(const btCollisionObject* o, int childIndex) {
  if (o->getUserIndex() == kColliderObject) return static_cast<ColliderSlot*>(o->getUserPointer());
  if (o->getUserIndex() != kBodyObject) return nullptr;
  const auto* b = static_cast<const BodySlot*>(o->getUserPointer());
  const auto* compound = static_cast<const btCompoundShape*>(o->getCollisionShape());
  if (childIndex >= 0 && childIndex < compound->getNumChildShapes())
    return static_cast<ColliderSlot*>(compound->getChildShape(childIndex)->getUserPointer());
  return b->parts.empty() ? nullptr : b->parts.front();
}

// The Bullet pose of a body: its object's pose moved to the centre of mass.
btTransform bodyFrame(const RigidBody& rb);
// Puts the body there now and takes the transform as written (no teleport at the next step).
void placeBody(BodySlot& b, const btTransform& frame);

} // namespace dr
