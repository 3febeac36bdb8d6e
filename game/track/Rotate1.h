#pragma once
// Orbits `Target` about the world's up axis at `RotationFactor` degrees per second (game time),
// after all frame updates.

#include "engine/core/Component.h"

namespace dr::game {

class Rotate1 : public Component {
public:
  DR_COMPONENT_NAME(Rotate1)
  void inspect(Inspector& in) override;

  SceneObject* Target = nullptr;
  float RotationFactor = 5.0f;

protected:
  void onAfterFrame() override;
};

} // namespace dr::game
