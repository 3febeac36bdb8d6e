#pragma once
// Spins at `speed` degrees per second (game time) about its own x, y or z axis, as `Direction`
// says ('x', 'y' or 'z'; any other character holds it still): wind-pump rotors, fans.

#include "engine/core/Component.h"

namespace dr::game {

class Rotating360 : public Component {
public:
  DR_COMPONENT_NAME(Rotating360)
  void inspect(Inspector& in) override;

  float speed = 90.0f;
  char Direction = 'y';

protected:
  void onFrame() override;
};

} // namespace dr::game
