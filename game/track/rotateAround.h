#pragma once
// Circles `targetObj`: every physics step it faces the target, moves along its own right axis at
// `speed` units per second and holds its pitch at 30.5°, so it banks round and round (a vulture over
// the canyon).

#include "engine/core/Component.h"

namespace dr::game {

class rotateAround : public Component {
public:
  static constexpr float kPitch = 30.5f; // degrees

  DR_COMPONENT_NAME(rotateAround)
  void inspect(Inspector& in) override;

  SceneObject* targetObj = nullptr;
  float speed = 5.0f;

protected:
  void onPhysicsStep() override;
};

} // namespace dr::game
