#pragma once
// Turns 10° about its own vertical axis every frame (a roof vent, a spinning sign).

#include "engine/core/Component.h"

namespace dr::game {

class rotate : public Component {
public:
  static constexpr float kDegreesPerFrame = 10.0f;

  DR_COMPONENT_NAME(rotate)

protected:
  void onFrame() override;
};

} // namespace dr::game
