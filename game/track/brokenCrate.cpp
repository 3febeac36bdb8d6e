#include "game/track/brokenCrate.h"

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"

namespace dr::game {

void brokenCrate::inspect(Inspector& in) {
  DR_FIELD(in, velocity);
  DR_FIELD(in, force);
}

void brokenCrate::onStart() {
  // Debris is looks only: its scatter comes from the cosmetic stream, never shifting a race.
  Random& random = engine().cosmeticRandom();
  const auto draw = [&random] { return static_cast<float>(random.range(1, 7)); };
  velocity = {draw(), draw(), draw()};
  force = {draw(), draw(), draw()};
  if (RigidBody* body = object().get<RigidBody>()) {
    body->setVelocity(velocity);
    body->applyForce(force);
  }
}

} // namespace dr::game
