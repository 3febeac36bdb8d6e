/*
 * Filters contacts by layer, name and position, then acts on the parent car rather than on this
 * collider's object. Only a car with the greater z reacts, so of two touching cars at most one is
 * moved.
 */
#include "game/track/carCollision.h"

#include "engine/core/Engine.h"
#include "game/core/PhysicsLayers.h"
#include "game/track/newLevelCarMove.h"

namespace dr::game {

void carCollision::onCollisionEnter(const Contact& contact) {
  const SceneObject* other = contact.otherObject;
  if (!other || other->layer() != layers::PushedBack || !clearedByTraffic(other->name())) return;
  if (transform().position().z - other->transform().position().z <= 0.0f) return;
  if (SceneObject* car = object().parent()) car->transform().translate({0.0f, 0.0f, -kMoveOn});
  callAfter("disable", kDisableSeconds, [this] { disable(); });
}

void carCollision::disable() {
  if (SceneObject* car = object().parent()) car->setActive(false);
}

} // namespace dr::game
