#pragma once
// A passive prop that rides along with the player: once it is more than 0.5 behind its `player` it
// moves `distance` (400) further ahead to one of the lanes x 6.174322, 2.718078 or −0.38569, at
// height 0.7293835. In the scenes "level5" and "KnockOut" its player is the bike's rider rig. It
// does nothing on contact.

#include "engine/core/Component.h"

#include <array>

namespace dr::game {

class staminaBarCollision : public Component {
public:
  static constexpr std::array<float, 4> kLanes = {6.174322f, 2.718078f, -0.38569f, 4.0f};
  static constexpr float kHeight = 0.7293835f;

  DR_COMPONENT_NAME(staminaBarCollision)
  void inspect(Inspector& in) override { DR_FIELD(in, distance); }

  SceneObject* player = nullptr; // the bike; the object tagged "Player" when unset
  std::array<float, 4> xAxisLanes = kLanes;
  float distance = 400.0f;

protected:
  void onStart() override;
  void onFrame() override;
};

} // namespace dr::game
