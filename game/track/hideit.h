#pragma once
// An object that vanishes once the bike has passed it: when it is 5 to 10 units behind the bike
// (−10 < own z − bike z ≤ −5) it switches itself off 1 s later, once; not after the level is clear.

#include "engine/core/Component.h"

namespace dr::game {

class hideit : public Component {
public:
  static constexpr float kNear = -5.0f;
  static constexpr float kFar = -10.0f;
  static constexpr float kDelay = 1.0f;

  DR_COMPONENT_NAME(hideit)
  void inspect(Inspector& in) override;

  SceneObject* player = nullptr;
  bool once = true;

protected:
  void onStart() override;
  void onFrame() override;
};

} // namespace dr::game
