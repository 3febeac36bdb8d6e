#pragma once
// A vehicle's warning lights: from start both indicator objects are hidden for 0.5 s, shown for
// 0.5 s, and so on, in game time.

#include "engine/core/Component.h"

namespace dr::game {

class flash : public Component {
public:
  static constexpr float kPhase = 0.5f; // seconds

  DR_COMPONENT_NAME(flash)
  void inspect(Inspector& in) override;

  SceneObject* leftIndicator = nullptr;
  SceneObject* rightIndicator = nullptr;
  bool lit = false;
  float timer = 0.0f;

protected:
  void onStart() override;
  void onFrame() override;

private:
  void light(bool on);
};

} // namespace dr::game
