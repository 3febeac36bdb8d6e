#pragma once
// The simulated world behind rigid bodies, colliders and wheels (Bullet underneath). The owner
// adds it to the Engine (`addSystem`) and publishes it in `services().physics`; components find it
// there when they are enabled. It must outlive its use by the engine; if it goes first, the
// components it knew simply leave the simulation.
//
// One physics step (called by the engine after the components' onPhysicsStep):
// 1. static colliders, triggers and kinematic bodies take their poses from their transforms, and
//    dynamic bodies whose transform was set from code are teleported there;
// 2. wheels push their bodies; one solver step of `seconds` runs;
// 3. dynamic bodies write their poses to their transforms;
// 4. contact events go out: collision or trigger enter, stay and exit, one per pair of colliders
//    per phase, to the components of each collider's object and of its rigid body's object.
// A collider that leaves the world ends its contacts with exit events at once (or, when it leaves
// during event delivery, right after the events already due). Leaving on a scene unload is silent.
//
// Solid contacts are found only where a dynamic body is involved, trigger contacts where either
// side has a rigid body (kinematic included), and only between layers that collide. Stepping is
// deterministic: the same scene built the same way with the same inputs gives the same poses, bit
// for bit.

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace dr {

class Collider;
class RigidBody;
class WheelCollider;

enum class TriggerHits { Include, Ignore };

class PhysicsWorld : public EngineSystem {
public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // m/s², (0, −9.81, 0) unless set.
  Vec3 gravity() const;
  void setGravity(Vec3 acceleration);

  CollisionLayers& layers() { return layers_; }
  const CollisionLayers& layers() const { return layers_; }

  // The closest collider on the ray within `maxDistance` on a layer in `mask`; the plain form
  // uses every layer but the ray-ignored one. `direction` need not be unit length; a zero
  // direction or a distance <= 0 finds nothing. A ray that starts inside a collider may miss it.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                    TriggerHits triggers = TriggerHits::Include) const;

  void physicsStep(float seconds) override;
  void beginFrame() override;
  void sceneUnloading() override;

  std::uint64_t stepCount() const { return steps_; }
  std::size_t bodyCount() const;
  std::size_t colliderCount() const;

  // Component use: joining and leaving the simulation. The forget forms are for destructors:
  // no events, no rebuilding of what is left.
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void forgetCollider(Collider& c);
  void colliderChanged(Collider& c);  // kind of contact changed: leaves and joins again
  void colliderReshaped(Collider& c); // new dimensions: contacts carry on
  void addBody(RigidBody& b);
  void removeBody(RigidBody& b);
  void forgetBody(RigidBody& b);
  void bodyModeChanged(RigidBody& b);
  void bodyShapeChanged(RigidBody& b);
  void addWheel(WheelCollider& w);
  void removeWheel(WheelCollider& w);

  // Wheel use: a ray for ground, skipping triggers and `ignore`'s colliders.
  std::optional<RaycastHit> groundRay(Vec3 origin, Vec3 direction, float length, LayerMask mask,
                                      const RigidBody* ignore) const;

private:
  struct Impl;
  CollisionLayers layers_;
  std::unique_ptr<Impl> impl_;
  std::uint64_t steps_ = 0;
};

} // namespace dr
