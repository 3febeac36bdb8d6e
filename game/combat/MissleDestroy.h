#pragma once
// Clears away a missile the player has passed: once the player's bike is beyond the object along
// the road, the object and its explosion effect go 0.25 s later. Without a bike nothing happens.
// The bike is found by its "Player" tag when the component is made (each keeps its own).

#include "engine/core/Component.h"

namespace dr::game {

class MissleDestroy : public Component {
public:
  static constexpr float kAfter = 0.25f;

  DR_COMPONENT_NAME(MissleDestroy)

  SceneObject* car = nullptr;             // the player's bike
  SceneObject* explosionEffect = nullptr; // goes with the object
  bool going = false;

protected:
  void onCreate() override;
  void onFrame() override;
};

} // namespace dr::game
