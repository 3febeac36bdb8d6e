/*
 * Explode turns the listed parts into free bodies, and Tweakvelocity then walks the same list to
 * brake them. Having a parent marks a part as not yet loose, so repeated ground contacts do not
 * add a second collider. Each Explode call starts its own Tweakvelocity, even when it loosened
 * nothing.
 */
#include "game/combat/ExplosionOnContact.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"

namespace dr::game {

void ExplosionOnContact::inspect(Inspector& in) {
  DR_FIELD(in, DragChangeDelay);
  DR_FIELD(in, gMass);
  DR_FIELD(in, gDrag);
  DR_FIELD(in, gAngularDrag);
  DR_FIELD(in, gMaxAngularVelocity);
  DR_FIELD(in, PostExplosionDrag);
  DR_FIELD(in, PostExplosionAngularDrag);
  DR_FIELD(in, loosened);
}

void ExplosionOnContact::onStart() { Explode(transform().position()); }

void ExplosionOnContact::onCollisionEnter(const Contact& contact) {
  if (contact.otherObject && contact.otherObject->name() == "Ground") Explode(transform().position());
}

void ExplosionOnContact::Explode(Vec3 /*CollisionPosition*/) {
  for (SceneObject* part : ObjectsParts) {
    if (!part || part->destroyed() || !part->transform().parent()) continue;
    part->transform().setParent(nullptr, true);
    // A part is a scaled unit shape, and a collider takes its object's scale: a unit box fits it.
    BoxCollider& box = part->add<BoxCollider>(Vec3(1.0f));
    box.setTrigger(false);
    box.setMaterial(MetallicMat);
    // Reuses a body the part already has; its settings are overwritten either way.
    RigidBody& body = part->get<RigidBody>() ? *part->get<RigidBody>() : part->add<RigidBody>();
    body.setUseGravity(true);
    body.setMaxAngularVelocity(gMaxAngularVelocity);
    body.setMass(gMass);
    body.setDrag(gDrag);
    body.setAngularDrag(gAngularDrag);
    ++loosened;
  }
  startRoutine(Tweakvelocity());
}

Routine ExplosionOnContact::Tweakvelocity() {
  // With a delay of 0.5 the first part brakes at 0.5 s and runs free at 1.0 s, just as the second
  // starts to brake.
  co_await WaitGameSeconds{DragChangeDelay};
  for (SceneObject* part : ObjectsParts) {
    RigidBody* body = part && !part->destroyed() ? part->get<RigidBody>() : nullptr;
    if (!body) continue;
    body->setDrag(PostExplosionDrag);
    body->setAngularDrag(PostExplosionAngularDrag);
    co_await WaitGameSeconds{DragChangeDelay};
    // The part may have gone during the wait, so it is checked again before its body is used.
    if (part->destroyed()) continue;
    body->setDrag(0.0f);
    body->setAngularDrag(0.0f);
  }
}

} // namespace dr::game
