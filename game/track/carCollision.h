#pragma once
// On a traffic car's collider: when the car runs into another car or a drum on layer 14 while it
// is ahead of it, the car (its parent, the body) is moved 65 further on and switched off 5 s of
// game time later (`disable`).

#include "engine/core/Component.h"

namespace dr::game {

class carCollision : public Component {
public:
  static constexpr float kMoveOn = 65.0f;
  static constexpr float kDisableSeconds = 5.0f;

  DR_COMPONENT_NAME(carCollision)
  void inspect(Inspector& in) override { DR_OPERATION(in, disable); }

  void disable();

protected:
  void onCollisionEnter(const Contact& contact) override;
};

} // namespace dr::game
