#pragma once
// Switches a gangster off once the player's bike is 10 or more past it. Without a bike tagged
// "Player" nothing happens.

#include "engine/core/Component.h"

namespace dr::game {

class gangster_hide : public Component {
public:
  static constexpr float kBehind = -10.0f; // own z − bike z at which it goes

  DR_COMPONENT_NAME(gangster_hide)

  SceneObject* player = nullptr;

protected:
  void onStart() override;
  void onFrame() override;
};

} // namespace dr::game
