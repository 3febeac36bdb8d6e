/*
 * Throws a debris piece by giving its rigid body a random velocity and force at creation.
 */
#include "game/combat/missileHitEffect.h"

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"

namespace dr::game {

void missileHitEffect::draw(Random& random, Vec3& velocity, Vec3& force) {
  // The upper bound is left out for whole numbers, so this gives 1, 2 or 3. Both ranges start
  // above zero, so each component is positive.
  auto side = [&random] { return static_cast<float>(random.range(1, 4)); };
  auto up = [&random] { return static_cast<float>(random.range(2, 6)); };
  velocity.x = side();
  velocity.y = up();
  velocity.z = side();
  force.x = side();
  force.y = up();
  force.z = side();
}

void missileHitEffect::onCreate() {
  RigidBody* body = object().get<RigidBody>();
  if (!body) return;
  Vec3 velocity, force;
  draw(engine().gameplayRandom(), velocity, force);
  body->setVelocity(velocity);
  body->applyForce(force, ForceKind::Force);
}

} // namespace dr::game
