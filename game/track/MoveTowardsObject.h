#pragma once
// The level-1 time-bonus token, made at a checkpoint under the goal timer's parent: it flies to the
// goal-timer image at `speed` per second (reference pixels when both are UI elements, world units
// otherwise) and, on arriving (within 0.001), adds 10 s to the countdown
// (`ConstAndVarClass.timeCounter`), shows it without decimals and destroys itself.

#include "engine/core/Component.h"

namespace dr::game {

class MoveTowardsObject : public Component {
public:
  static constexpr float kArrived = 0.001f;
  static constexpr float kBonusSeconds = 10.0f;

  DR_COMPONENT_NAME(MoveTowardsObject)
  void inspect(Inspector& in) override;

  float speed = 100.0f;
  SceneObject* target = nullptr; // the goal timer; found through UIObjectHandling when unset
  bool arrived = false;

protected:
  void onStart() override;
  void onFrame() override;
};

} // namespace dr::game
