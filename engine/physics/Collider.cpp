/*
 * Joining looks up the engine's current physics service, while leaving and changes of trigger or
 * shape go to `world_` and are skipped when it is null.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace dr {

Collider::~Collider() {
  // The world's slot points back at this collider, so a collider destroyed while still registered
  // has to be dropped here.
  if (world_) world_->forgetCollider(*this);
}

void Collider::setCenter(Vec3 localOffset) { center_ = localOffset; }

void Collider::setTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  if (world_) world_->colliderChanged(*this);
}

void Collider::setMaterial(PhysicsMaterial material) { material_ = material; }

void Collider::inspect(Inspector& in) {
  in.field("isTrigger", &trigger_);
  in.field("center", &center_);
}

void Collider::onEnable() {
  if (PhysicsWorld* w = engine().services().physics) w->addCollider(*this);
}

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

void Collider::shapeChanged() {
  if (world_) world_->colliderReshaped(*this);
}

} // namespace dr
