/*
 * Frees the body from its kinematic and frozen states before setting velocity and force, since
 * either state could hold it back.
 */
#include "game/track/FlyOff.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace dr::game {

void flyOff(SceneObject& object, float speed) {
  RigidBody* body = object.get<RigidBody>();
  if (!body) body = &object.add<RigidBody>();
  body->setKinematic(false);
  body->setFrozen(Freeze::None);
  body->setVelocity({0.0f, 0.0f, speed});
  body->applyForce({0.0f, 0.0f, speed});
}

} // namespace dr::game
