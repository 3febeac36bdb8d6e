#pragma once
// On a traffic car's collider: a car the player or the player's attack touches stops changing
// lanes where it is (its body's `movingLeft` / `movingRight` cleared).

#include "engine/core/Component.h"

namespace dr::game {

class newLevelCarMove;

class laneChangeCollision : public Component {
public:
  DR_COMPONENT_NAME(laneChangeCollision)

  newLevelCarMove* car = nullptr; // the body's; found on the parents when unset

protected:
  void onStart() override;
  void onCollisionEnter(const Contact& contact) override;
};

} // namespace dr::game
