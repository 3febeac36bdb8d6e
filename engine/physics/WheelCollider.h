#pragma once
// A wheel on a sprung strut, for the nearest RigidBody up the tree. Each physics step it looks
// for ground with a ray from the strut's top (the object's position plus `center`) straight down
// the body's up axis, `suspensionDistance + radius` long, against the layers its object's layer
// collides with (triggers and its own body are not ground). On ground it pushes the body:
//
// - the spring, `spring` N/m times the compression plus `damper` N·s/m times its speed;
// - the motor, `motorTorque` / `radius` N along the wheel's heading on the ground. With
//   `topSpeedPerTorque` set, the push fades to nothing over `motorFadeSpeed` as the ground speed
//   nears motorTorque × topSpeedPerTorque, so the torque sets how fast the wheel will carry the
//   body; it never holds the body back, so a lower torque lets it roll on;
// - the brake, up to `brakeTorque` / `radius` N against the rolling, never past standstill;
// - side grip that stops sliding sideways.
// The wheel's pushes along and across its heading are each capped at grip × the spring's load.
// They act `frictionLift` metres above the ground point (raise it to the centre of mass to keep
// braking from pitching the body). A wheel on a kinematic body only looks for ground.
//
// Units: metres, N·m, N, m/s. Values below 0 count as 0 (radius at least 1 cm).

#include "engine/core/Component.h"

namespace dr {

class Collider;
class PhysicsWorld;
class RigidBody;
class SceneObject;

// Where the wheel meets the ground; meaningful while the wheel is grounded.
struct WheelHit {
  Vec3 point{0.0f};   // world contact point
  Vec3 normal{0.0f};  // ground normal
  Vec3 forward{0.0f}; // the wheel's heading along the ground
  Vec3 sideways{0.0f};
  float force = 0.0f;        // spring load, N
  float forwardSpeed = 0.0f; // ground speed along `forward`, m/s
  float sidewaysSpeed = 0.0f;
  Collider* collider = nullptr;
  SceneObject* object = nullptr;
};

class WheelCollider : public Component {
public:
  ~WheelCollider() override;
  std::string_view className() const override { return "WheelCollider"; }
  void inspect(Inspector& in) override;

  Vec3 center{0.0f};
  float radius = 0.3f;
  float suspensionDistance = 0.1f;
  float spring = 20000.0f;
  float damper = 2000.0f;
  float forwardGrip = 1.0f;
  float sidewaysGrip = 1.0f;
  float motorTorque = 0.0f;
  float brakeTorque = 0.0f;
  float topSpeedPerTorque = 0.0f; // m/s per N·m; 0 = no top speed
  float motorFadeSpeed = 1.0f;
  float frictionLift = 0.0f;

  bool isGrounded() const { return grounded_; }
  const WheelHit& groundHit() const { return hit_; }
  // Turns per minute the wheel would make rolling at its ground speed.
  float rpm() const;
  // Spring compression, 0 (fully out or in the air) to 1.
  float compression() const { return compression_; }
  RigidBody* attachedBody() const { return body_; }

protected:
  void onEnable() override;
  void onDisable() override;

private:
  friend class PhysicsWorld;
  // World use, before the solver runs: every wheel looks for ground, then every wheel pushes.
  void sense(PhysicsWorld& world);
  void drive(float seconds);

  PhysicsWorld* world_ = nullptr;
  RigidBody* body_ = nullptr;
  bool grounded_ = false;
  float compression_ = 0.0f;
  Vec3 up_{0.0f, 1.0f, 0.0f};
  WheelHit hit_{};
};

} // namespace dr
