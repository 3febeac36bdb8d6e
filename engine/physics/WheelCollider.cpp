/*
 * Turns a ray hit under a wheel into impulses on the body that carries it, in two passes per
 * physics step. sense() finds the body and the ground and leaves the contact axes, speeds and
 * spring load in hit_ and up_. drive() then reads these, so it needs a sense() from the same step.
 * The spring load found in the first pass also limits the motor, brake and side grip in the
 * second.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dr {

using bullet::fromBt;
using bullet::toBt;

namespace {

// How much the velocity of a body point along `dir` changes per unit impulse there.
float responseAlong(const btRigidBody& rb, const btVector3& rel, const btVector3& dir) {
  // Bullet scales impulses by these per-axis factors, so an axis with factor 0 adds nothing here
  // either. A free 1000 kg body pushed through its centre of mass gives 0.001 m/s per N·s.
  const btVector3 lin = dir * rb.getLinearFactor();
  const btVector3 turn = (rb.getInvInertiaTensorWorld() * rel.cross(lin)) * rb.getAngularFactor();
  return rb.getInvMass() * lin.dot(dir) + turn.dot(rel.cross(dir));
}

RigidBody* carrier(SceneObject& o) {
  // The search starts at the wheel's own object, and a disabled body is passed over in favour of
  // one further up.
  for (SceneObject* p = &o; p; p = p->parent())
    if (auto* rb = p->get<RigidBody>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

} // namespace

WheelCollider::~WheelCollider() {
  if (world_) world_->removeWheel(*this);
}

void WheelCollider::inspect(Inspector& in) {
  in.field("center", &center);
  in.field("radius", &radius);
  in.field("suspensionDistance", &suspensionDistance);
  in.field("spring", &spring);
  in.field("damper", &damper);
  in.field("forwardGrip", &forwardGrip);
  in.field("sidewaysGrip", &sidewaysGrip);
  in.field("motorTorque", &motorTorque);
  in.field("brakeTorque", &brakeTorque);
  in.field("topSpeedPerTorque", &topSpeedPerTorque);
  in.field("motorFadeSpeed", &motorFadeSpeed);
  in.field("frictionLift", &frictionLift);
  in.field("isGrounded", &grounded_);
}

void WheelCollider::onEnable() {
  if (PhysicsWorld* w = engine().services().physics) w->addWheel(*this);
}

void WheelCollider::onDisable() {
  if (world_) world_->removeWheel(*this);
  grounded_ = false;
  compression_ = 0.0f;
}

float WheelCollider::rpm() const {
  if (!grounded_) return 0.0f;
  const float r = std::max(0.01f, radius);
  // Metres per second over the circumference, times 60: 10 m/s on a 0.3 m radius is about 318
  // turns per minute.
  return hit_.forwardSpeed / (2.0f * std::numbers::pi_v<float> * r) * 60.0f;
}

void WheelCollider::sense(PhysicsWorld& world) {
  body_ = carrier(object());
  // Results are cleared before the early returns, so a wheel that finds no body or ground keeps
  // nothing from the step before.
  grounded_ = false;
  compression_ = 0.0f;
  hit_ = {};
  if (!body_ || !body_->inWorld()) return;
  const btRigidBody& rb = *body_->body_;

  const float r = std::max(0.01f, radius);
  const float travel = std::max(0.0f, suspensionDistance);
  const float reach = travel + r;
  const Vec3 top = object().transform().transformPoint(center);
  const Quat q = fromBt(rb.getWorldTransform().getRotation());
  up_ = q * kUp;
  const auto ground = world.groundRay(top, -up_, reach, world.layers().collidesWith(object().layer()), body_);
  if (!ground) return;

  grounded_ = true;
  // With travel 0.1 and radius 0.3 the ray is 0.4 long; ground at 0.35 gives a squeeze of 0.05 and
  // a compression of 0.5. Only the compression is capped at 1; the spring force goes on growing
  // with the squeeze.
  const float squeeze = reach - ground->distance;
  compression_ = travel > 0.0f ? std::min(1.0f, squeeze / travel) : 1.0f;
  const Vec3 n = ground->normal;
  Vec3 forward = q * kForward;
  // Flattens the heading onto the ground plane. If the body points straight along the normal
  // nothing is left to normalize, so the heading comes from its right axis instead.
  forward -= n * glm::dot(forward, n);
  forward =
      glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::normalize(glm::cross(q * kRight, n));
  const Vec3 side = glm::normalize(glm::cross(n, forward));

  // Bullet takes points relative to the centre of mass, in world axes.
  const btVector3 contact = toBt(ground->point) - rb.getCenterOfMassPosition();
  const Vec3 contactVelocity = fromBt(rb.getVelocityInLocalPoint(contact));
  const float squeezeSpeed = glm::dot(contactVelocity, -up_);
  hit_.point = ground->point;
  hit_.normal = n;
  hit_.forward = forward;
  hit_.sideways = side;
  // squeezeSpeed is positive while the strut shortens. At the defaults, 0.05 m and 0.2 m/s give
  // 1000 + 400 = 1400 N; extending at 1 m/s would give -1000, and the outer max makes that 0 so
  // the strut never pulls the body down.
  hit_.force = std::max(0.0f, std::max(0.0f, spring) * squeeze + std::max(0.0f, damper) * squeezeSpeed);
  hit_.collider = ground->collider;
  hit_.object = ground->object;
  hit_.forwardSpeed = glm::dot(contactVelocity, forward);
  hit_.sidewaysSpeed = glm::dot(contactVelocity, side);
}

void WheelCollider::drive(float seconds) {
  if (!grounded_ || !body_ || !body_->inWorld()) return;
  btRigidBody& rb = *body_->body_;
  if (rb.isStaticOrKinematicObject()) return;
  const float r = std::max(0.01f, radius);
  const float load = hit_.force;
  const btVector3 contact = toBt(hit_.point) - rb.getCenterOfMassPosition();
  // Applied before the velocity is read below, so the grip answers the motion the spring has just
  // changed.
  rb.applyImpulse(toBt(up_ * (load * seconds)), contact);

  const Vec3 forward = hit_.forward;
  const Vec3 side = hit_.sideways;
  const btVector3 grip = contact + toBt(up_ * frictionLift);
  const Vec3 v = fromBt(rb.getVelocityInLocalPoint(grip));
  const float along = glm::dot(v, forward);
  const float across = glm::dot(v, side);

  float push = motorTorque / r;
  if (topSpeedPerTorque > 0.0f && motorTorque != 0.0f) {
    const float top = motorTorque * topSpeedPerTorque;
    // Torque 100 with topSpeedPerTorque 0.1 tops out at 10 m/s; at 9 m/s with a fade of 2 the push
    // is halved. Negative torque mirrors this in reverse.
    const float room = motorTorque > 0.0f ? top - along : along - top;
    push *= std::clamp(room / std::max(1e-3f, motorFadeSpeed), 0.0f, 1.0f);
  }
  float longitudinal = push * seconds;
  const float kAlong = responseAlong(rb, grip, toBt(forward));
  const float brake = std::max(0.0f, brakeTorque) / r * seconds;
  if (brake > 0.0f && kAlong > 1e-9f) {
    // Stop the rolling, motor included, but never push it backwards.
    const float stop = -(along + longitudinal * kAlong) / kAlong;
    // With a response of 0.001 and 0.01 m/s of roll, -10 N·s halts the wheel; at 2 m/s it would
    // take -2000, so the brake gives its full amount.
    longitudinal += std::clamp(stop, -brake, brake);
  }
  // Motor and brake are summed before this cap, so they share one grip limit, and a wheel without
  // load gets no push.
  const float forwardCap = std::max(0.0f, forwardGrip) * load * seconds;
  longitudinal = std::clamp(longitudinal, -forwardCap, forwardCap);

  float lateral = 0.0f;
  const float kAcross = responseAlong(rb, grip, toBt(side));
  if (kAcross > 1e-9f) {
    const float sideCap = std::max(0.0f, sidewaysGrip) * load * seconds;
    // Cancels the sideways slide in one step if the grip allows, otherwise as much of it as the
    // cap permits.
    lateral = std::clamp(-across / kAcross, -sideCap, sideCap);
  }
  rb.applyImpulse(toBt(forward * longitudinal + side * lateral), grip);
}

} // namespace dr
