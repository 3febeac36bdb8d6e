#pragma once
// A barrier or drum that bursts away from the bike: the first time the player's bike comes within
// 3 units it becomes a free rigid body tagged "barrel", shoots forward (velocity and force of 150
// along +z), gives the rider a wobble (`colliding`) and switches itself off 3 s later (delayed call
// `disable`). It reacts once. Units: world units, seconds.

#include "engine/core/Component.h"

namespace dr::game {

class RiderController;

class barrierFlew : public Component {
public:
  static constexpr float kReach = 3.0f;
  static constexpr float kLaunch = 150.0f;
  static constexpr float kGoneAfter = 3.0f;

  DR_COMPONENT_NAME(barrierFlew)
  void inspect(Inspector& in) override;

  SceneObject* player = nullptr; // the player's bike
  SceneObject* rider = nullptr;  // its active rider
  RiderController* riderScript = nullptr;
  bool forceonce = true;

  void disable();

protected:
  void onStart() override;
  void onFrame() override;
};

} // namespace dr::game
