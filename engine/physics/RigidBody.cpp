/*
 * Holds a rigid body's settings and motion on the component and passes them to its Bullet body
 * while there is one. Setters store their value first, so a body prepared outside the world takes
 * its values along when PhysicsWorld builds it. `applySettings` is where mass, gravity, drag and
 * mode reach Bullet, and it notes what it applied so that `settingsDiffer` can spot direct writes.
 * Lasting torques are collected here and become spin in `turnForStep`, early in each physics step;
 * impulses act at once.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace dr {

using bullet::fromBt;
using bullet::toBt;

namespace {

// Gives 0 for a frozen axis and 1 for a free one, to multiply velocities by: with x and z frozen
// the result is (0, 1, 0).
btVector3 freeAxes(std::uint32_t frozen, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
  return {frozen & x ? 0.0f : 1.0f, frozen & y ? 0.0f : 1.0f, frozen & z ? 0.0f : 1.0f};
}

// Drag as a rate per second, in Bullet's per-second retention form.
float damping(float perSecond) { return 1.0f - std::exp(-std::max(0.0f, perSecond)); }

} // namespace

RigidBody::~RigidBody() {
  if (world_) world_->forgetBody(*this);
}

// The inspector gets the fields themselves and so skips the setters. Limits are therefore enforced
// again where the values are used, in `applySettings`, `damping` and `writeBack`.
void RigidBody::inspect(Inspector& in) {
  in.field("mass", &mass_);
  in.field("drag", &drag_);
  in.field("angularDrag", &angularDrag_);
  in.field("maxAngularVelocity", &maxAngularVelocity_);
  in.field("useGravity", &gravity_);
  in.field("isKinematic", &kinematic_);
}

void RigidBody::onEnable() {
  if (PhysicsWorld* w = engine().services().physics) w->addBody(*this);
}

void RigidBody::onDisable() {
  if (world_) world_->removeBody(*this);
}

void RigidBody::setMass(float kg) {
  // Bullet takes a mass of zero to mean immovable, so 0 becomes 0.001; infinity and NaN become 1.
  mass_ = std::isfinite(kg) ? std::max(0.001f, kg) : 1.0f;
  applySettings();
}

void RigidBody::setKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (world_) world_->bodyModeChanged(*this);
}

void RigidBody::setUseGravity(bool on) {
  gravity_ = on;
  applySettings();
}

void RigidBody::setDrag(float perSecond) {
  drag_ = std::max(0.0f, perSecond);
  applySettings();
}

void RigidBody::setAngularDrag(float perSecond) {
  angularDrag_ = std::max(0.0f, perSecond);
  applySettings();
}

void RigidBody::setMaxAngularVelocity(float radiansPerSecond) {
  // Nothing is passed to Bullet, as `writeBack` reads the cap after every step.
  maxAngularVelocity_ = std::max(0.0f, radiansPerSecond);
}

void RigidBody::setCenterOfMass(Vec3 local) {
  centerOfMass_ = local;
  if (world_) world_->bodyShapeChanged(*this);
}

Vec3 RigidBody::worldCenterOfMass() const {
  // This is Bullet's pose, which follows a transform set directly only at the next step;
  // `teleport` updates it at once.
  if (body_) return fromBt(body_->getCenterOfMassPosition());
  return fromBt(bodyFrame(*this).getOrigin());
}

void RigidBody::setFrozen(std::uint32_t axes) {
  frozen_ = axes & Freeze::All;
  if (!body_) return;
  const btVector3 lin = freeAxes(frozen_, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ);
  const btVector3 ang = freeAxes(frozen_, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ);
  body_->setLinearFactor(lin);
  body_->setAngularFactor(ang);
  // The factors only hold back later pushes, so motion already present along a newly frozen axis
  // is removed here.
  body_->setLinearVelocity(body_->getLinearVelocity() * lin);
  body_->setAngularVelocity(body_->getAngularVelocity() * ang);
}

Vec3 RigidBody::velocity() const { return body_ ? fromBt(body_->getLinearVelocity()) : velocity_; }

void RigidBody::setVelocity(Vec3 metresPerSecond) {
  velocity_ = metresPerSecond;
  if (body_) body_->setLinearVelocity(toBt(metresPerSecond) * body_->getLinearFactor());
}

Vec3 RigidBody::angularVelocity() const {
  return body_ ? fromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(Vec3 radiansPerSecond) {
  const float len = glm::length(radiansPerSecond);
  // Shortens the spin but keeps its axis: 14 under a cap of 7 is halved.
  if (len > maxAngularVelocity_ && len > 0.0f) radiansPerSecond *= maxAngularVelocity_ / len;
  angularVelocity_ = radiansPerSecond;
  if (body_) body_->setAngularVelocity(toBt(radiansPerSecond) * body_->getAngularFactor());
}

Vec3 RigidBody::pointVelocity(Vec3 worldPoint) const {
  // Linear velocity plus spin crossed with the arm: a body at rest spinning at (0, 2, 0) moves at
  // (0, 0, -2) one unit along x from its centre.
  if (!body_) return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
  return fromBt(body_->getVelocityInLocalPoint(toBt(worldPoint) - body_->getCenterOfMassPosition()));
}

void RigidBody::applyForce(Vec3 force, ForceKind kind) {
  if (!body_ || kinematic_) return;
  const btVector3 f = toBt(force);
  switch (kind) {
  case ForceKind::Force:
    body_->applyCentralForce(f);
    break;
  case ForceKind::Acceleration:
    // Multiplying by the mass cancels Bullet's division by it: an acceleration of 3 on mass 2 is
    // sent as a force of 6.
    body_->applyCentralForce(f * mass_);
    break;
  case ForceKind::Impulse:
    body_->applyCentralImpulse(f);
    break;
  case ForceKind::VelocityChange:
    body_->applyCentralImpulse(f * mass_);
    break;
  }
}

void RigidBody::applyForceAt(Vec3 force, Vec3 worldPoint, ForceKind kind) {
  if (!body_ || kinematic_) return;
  const btVector3 rel = toBt(worldPoint) - body_->getCenterOfMassPosition();
  const btVector3 f = toBt(force);
  switch (kind) {
  case ForceKind::Force:
    body_->applyCentralForce(f);
    // The push is masked by the free axes before the arm is applied, so a frozen direction adds no
    // torque. An arm of (1, 0, 0) and a force of (0, 10, 0) add (0, 0, 10).
    pendingTorque_ += fromBt(rel.cross(f * body_->getLinearFactor()));
    break;
  case ForceKind::Acceleration:
    body_->applyCentralForce(f * mass_);
    pendingTorque_ += fromBt(rel.cross(f * mass_ * body_->getLinearFactor()));
    break;
  case ForceKind::Impulse:
    body_->applyImpulse(f, rel);
    break;
  case ForceKind::VelocityChange:
    body_->applyImpulse(f * mass_, rel);
    break;
  }
}

void RigidBody::applyTorque(Vec3 torque, ForceKind kind) {
  if (!body_ || kinematic_) return;
  switch (kind) {
  case ForceKind::Force:
    pendingTorque_ += torque;
    break;
  case ForceKind::Acceleration:
    pendingSpin_ += torque;
    break;
  case ForceKind::Impulse:
    body_->applyTorqueImpulse(toBt(torque));
    break;
  case ForceKind::VelocityChange:
    // Goes through the setter, so the cap applies at once and not only after the step.
    setAngularVelocity(angularVelocity() + torque);
    break;
  }
}

void RigidBody::turnForStep(float seconds) {
  if (!body_ || (pendingTorque_ == Vec3(0.0f) && pendingSpin_ == Vec3(0.0f))) return;
  if (!kinematic_) {
    // Torque is divided by inertia, while `pendingSpin_` is already an angular acceleration. With
    // inverse inertia 0.5, torque 4, spin 3 and 0.02 seconds, the gain is (2 + 3) * 0.02 = 0.1.
    const btVector3 gain =
        (body_->getInvInertiaTensorWorld() * toBt(pendingTorque_) + toBt(pendingSpin_)) * seconds;
    body_->setAngularVelocity(body_->getAngularVelocity() + gain * body_->getAngularFactor());
  }
  // Cleared for kinematic bodies too, so nothing saved up is released later.
  pendingTorque_ = Vec3(0.0f);
  pendingSpin_ = Vec3(0.0f);
}

void RigidBody::teleport(Vec3 position, Quat rotation) {
  Transform& t = object().transform();
  t.setRotation(rotation);
  t.setPosition(position);
  // The transform is set first because `bodyFrame` and `placeBody` both read it.
  if (slot_) placeBody(*slot_, bodyFrame(*this));
}

// `kinematic_` is left out because `syncInputs` checks it separately and answers with a rebuild.
bool RigidBody::settingsDiffer() const {
  return mass_ != appliedMass_ || gravity_ != appliedGravity_ || drag_ != appliedDrag_ ||
         angularDrag_ != appliedAngularDrag_;
}

void RigidBody::applySettings() {
  if (!body_) return;
  // Repeated here for values written past `setMass`; the corrected mass is stored, so
  // `settingsDiffer` settles afterwards.
  mass_ = std::isfinite(mass_) ? std::max(0.001f, mass_) : 1.0f;
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (kinematic_) {
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    btVector3 inertia(1, 1, 1);
    // An empty compound has no extent to take inertia from. The fallback gives a mass of 12 an
    // inertia of 2 about each axis.
    if (slot_->compound->getNumChildShapes() > 0)
      slot_->compound->calculateLocalInertia(mass_, inertia);
    else
      inertia *= mass_ / 6.0f; // a metre cube, for a body without colliders
    body_->setMassProps(mass_, inertia);
  }
  body_->setCollisionFlags(flags);
  // `turnForStep` reads the world-space inverse inertia before Bullet's next step, so it has to be
  // current now.
  body_->updateInertiaTensor();
  // No gyroscopic term: it would turn the body about frozen axes.
  body_->setFlags(gravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
  // The flag only stops the world from handing out its gravity, so the body's own value is zeroed
  // as well.
  body_->setGravity(gravity_ && world_ ? toBt(world_->gravity()) : btVector3(0, 0, 0));
  // Drag 1 becomes about 0.632, of which Bullet keeps 0.368 to the power of the step time, so the
  // loss per second does not depend on step length.
  body_->setDamping(damping(drag_), damping(angularDrag_));
  setFrozen(frozen_);
  // Bullet would otherwise put a slow body to sleep and stop simulating it.
  body_->forceActivationState(DISABLE_DEACTIVATION);
  appliedMass_ = mass_;
  appliedKinematic_ = kinematic_;
  appliedGravity_ = gravity_;
  appliedDrag_ = drag_;
  appliedAngularDrag_ = angularDrag_;
}

} // namespace dr
