/*
 * Ends a lane change on contact by clearing both direction flags; newLevelCarMove::changeLane then
 * stops sliding the root and eases the body back to level.
 */
#include "game/track/laneChangeCollision.h"

#include "engine/core/Engine.h"
#include "game/track/newLevelCarMove.h"

namespace dr::game {

void laneChangeCollision::onStart() {
  if (!car) car = object().getInParent<newLevelCarMove>();
}

void laneChangeCollision::onCollisionEnter(const Contact& contact) {
  if (!contact.otherObject || !car) return;
  const std::string& tag = contact.otherObject->tag();
  if (tag.find("Player") == std::string::npos && tag.find("PlayerAttack") == std::string::npos) return;
  car->movingLeft = car->movingRight = false;
}

} // namespace dr::game
