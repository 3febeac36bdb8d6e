#pragma once
// A hurdle knocked flying: on its first collision with the bike (tag "Player") or a player's blow
// ("PlayerAttack") it becomes a free rigid body shooting forward (velocity and force of 100 along
// +z) and switches itself off 3 s later (delayed call `disable`).

#include "engine/core/Component.h"

namespace dr::game {

class hurdleflew : public Component {
public:
  static constexpr float kLaunch = 100.0f;
  static constexpr float kGoneAfter = 3.0f;

  DR_COMPONENT_NAME(hurdleflew)
  void inspect(Inspector& in) override;

  bool flew = false;

  void disable();

protected:
  void onCollisionEnter(const Contact& contact) override;
};

} // namespace dr::game
