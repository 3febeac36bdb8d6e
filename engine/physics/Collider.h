#pragma once
// A solid or trigger volume on a scene object, simulated by the PhysicsWorld found in
// `engine().services().physics` (without one it does nothing).
//
// - A collider belongs to the nearest RigidBody on its object or up the tree, found when either
//   is enabled; without one it is static. A static collider follows its transform: moving the
//   object moves it in the world at the next physics step.
// - A trigger has no physical response; it reports trigger contacts instead of collisions.
// - The collider is in the world while it is enabled on an active object. Leaving (disable,
//   deactivation, destruction) ends its contacts with exit events.
// - The layer is the object's layer (see CollisionLayers). The object's scale scales the shape;
//   the shape is fixed relative to its rigid body as placed when it joined it.
// Subclasses say what shape they are; the world builds it.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsMaterial.h"

#include <cstdint>
#include <vector>

namespace dr {

class PhysicsWorld;
class RigidBody;
struct ColliderSlot;

// The geometry of a collider in its object's unscaled local space, around `center`.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, TriangleMesh };
  Kind kind = Kind::Box;
  Vec3 halfExtents{0.5f};                              // box
  float radius = 0.5f;                                 // sphere, capsule
  float height = 2.0f;                                 // capsule, end to end along local y
  const std::vector<Vec3>* vertices = nullptr;         // triangle mesh
  const std::vector<std::uint32_t>* indices = nullptr; // three per triangle
};

class Collider : public Component {
public:
  ~Collider() override;

  Vec3 center() const { return center_; }
  void setCenter(Vec3 localOffset);
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  const PhysicsMaterial& material() const { return material_; }
  void setMaterial(PhysicsMaterial material);

  // The rigid body this collider moves with, or nullptr while static or out of the world.
  RigidBody* attachedBody() const { return body_; }
  // True while the collider takes part in the simulation.
  bool inWorld() const { return slot_ != nullptr; }

  virtual ColliderShape shape() const = 0;
  void inspect(Inspector& in) override;

protected:
  void onEnable() override;
  void onDisable() override;
  // Subclasses call this after changing their dimensions; the world rebuilds the shape.
  void shapeChanged();

private:
  friend class PhysicsWorld;
  Vec3 center_{0.0f};
  bool trigger_ = false;
  PhysicsMaterial material_{};
  PhysicsWorld* world_ = nullptr;
  ColliderSlot* slot_ = nullptr;
  RigidBody* body_ = nullptr;
};

} // namespace dr
