#pragma once
// Makes its object a moving body in the PhysicsWorld: the colliders on it and on its children
// (down to the next rigid body) move together as one solid.
//
// Dynamic (the default): gravity, forces and contacts move it, and after every physics step the
// object's transform is set to the simulated pose. Setting the transform from code teleports the
// body at the next step and keeps its velocity. Kinematic: the transform drives the body; it
// pushes dynamic bodies but nothing moves it, and it reports only trigger contacts and
// collisions with dynamic bodies.
//
// Units: kg, m/s, rad/s, N. Settings made before the body is in the world are kept and applied
// when it joins. Without a PhysicsWorld the body only stores its settings.

#include "engine/core/Component.h"

#include <cstdint>

class btRigidBody;

namespace dr {

class PhysicsWorld;
struct BodySlot;

// How `applyForce` reads its vector.
enum class ForceKind {
  Force,          // N, spread over the next physics step
  Acceleration,   // m/s², over the next step, whatever the mass
  Impulse,        // N·s, at once
  VelocityChange, // m/s, at once, whatever the mass
};

// World axes that the simulation may not move or turn the body along; combine with |.
namespace Freeze {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t PositionX = 1u << 0;
inline constexpr std::uint32_t PositionY = 1u << 1;
inline constexpr std::uint32_t PositionZ = 1u << 2;
inline constexpr std::uint32_t RotationX = 1u << 3;
inline constexpr std::uint32_t RotationY = 1u << 4;
inline constexpr std::uint32_t RotationZ = 1u << 5;
inline constexpr std::uint32_t Position = PositionX | PositionY | PositionZ;
inline constexpr std::uint32_t Rotation = RotationX | RotationY | RotationZ;
inline constexpr std::uint32_t All = Position | Rotation;
} // namespace Freeze

class RigidBody : public Component {
public:
  ~RigidBody() override;
  std::string_view className() const override { return "RigidBody"; }
  // mass, drag, angularDrag, maxAngularVelocity, useGravity, isKinematic; changes made through
  // the inspector take effect at the next physics step.
  void inspect(Inspector& in) override;

  float mass() const { return mass_; }
  void setMass(float kg); // at least 1 g
  bool isKinematic() const { return kinematic_; }
  // Switching to dynamic starts at rest; switching to kinematic drops any pending force.
  void setKinematic(bool kinematic);
  bool usesGravity() const { return gravity_; }
  void setUseGravity(bool on);

  // Exponential slowing, per second: velocity × e^(−drag · t). 0 = none.
  float drag() const { return drag_; }
  void setDrag(float perSecond);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float perSecond);
  // The turning speed is capped at this, rad/s (7 unless set).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond);

  // In the object's local space; the origin unless set.
  Vec3 centerOfMass() const { return centerOfMass_; }
  void setCenterOfMass(Vec3 local);
  Vec3 worldCenterOfMass() const;

  std::uint32_t frozen() const { return frozen_; }
  // Takes effect at once: speed along newly frozen axes drops to 0.
  void setFrozen(std::uint32_t axes);

  Vec3 velocity() const;
  void setVelocity(Vec3 metresPerSecond);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 radiansPerSecond);
  // Velocity of a world point carried by the body.
  Vec3 pointVelocity(Vec3 worldPoint) const;

  // Ignored on a kinematic body. Frozen axes do not respond.
  void applyForce(Vec3 force, ForceKind kind = ForceKind::Force);
  void applyForceAt(Vec3 force, Vec3 worldPoint, ForceKind kind = ForceKind::Force);
  void applyTorque(Vec3 torque, ForceKind kind = ForceKind::Force);

  // Moves object and body now, keeping the velocity (frozen axes too: a teleport is not motion).
  void teleport(Vec3 position, Quat rotation);

  bool inWorld() const { return slot_ != nullptr; }

protected:
  void onEnable() override;
  void onDisable() override;

private:
  friend class ContactEvents; // the motion a contact met, kept on the body's slot
  friend class PhysicsWorld;
  friend class WheelCollider;
  void applySettings();
  bool settingsDiffer() const;
  void turnForStep(float seconds);

  float mass_ = 1.0f;
  bool kinematic_ = false;
  bool gravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  Vec3 centerOfMass_{0.0f};
  std::uint32_t frozen_ = Freeze::None;
  // Kept while out of the world.
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  // Continuous turning for the next step, kept here rather than in Bullet, which would let the
  // inertia carry it onto frozen axes.
  Vec3 pendingTorque_{0.0f};
  Vec3 pendingSpin_{0.0f}; // rad/s², whatever the mass

  // What the Bullet body was last given (inspector writes go around the setters).
  float appliedMass_ = -1.0f;
  bool appliedKinematic_ = false;
  bool appliedGravity_ = true;
  float appliedDrag_ = -1.0f;
  float appliedAngularDrag_ = -1.0f;

  PhysicsWorld* world_ = nullptr;
  BodySlot* slot_ = nullptr;
  btRigidBody* body_ = nullptr;
};

} // namespace dr
