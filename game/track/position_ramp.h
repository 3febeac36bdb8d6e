#pragma once
// The entrance of a flyover ramp, which lines the bike up with the ramp. A bike coming up to it
// (0.25 past to 3 before it) and 0.18 … 0.27 to its left is steered to 0.15 left of the ramp's
// centre line, one as far to its right to 0.15 right of it; either starts the flyover (the bike's
// `rampControl` and `flyoverStart`). Steering holds the steering's lateral target (`z_position`)
// there until the bike is there. A bike in line with the ramp needs no steering, one farther out
// misses it. Once 25 units behind the bike the entrance switches itself off.
// Units: world units; the targets stay inside the bike's lane limits.

#include "engine/core/Component.h"

namespace dr::game {

class tiltControl;
class heavyBikeTurns;

class position_ramp : public Component {
public:
  static constexpr float kOffsetNear = 0.18f; // |ramp x − bike x| from here ...
  static constexpr float kOffsetFar = 0.27f;  // ... to here is steered
  static constexpr float kAside = 0.15f;      // the targets either side of the centre line
  static constexpr float kPastLimit = -0.25f; // ramp z − bike z, window start
  static constexpr float kAheadLimit = 3.0f;  // and end
  static constexpr float kBehindOff = -25.0f; // switched off at this ramp z − bike z

  DR_COMPONENT_NAME(position_ramp)
  void inspect(Inspector& in) override;

  SceneObject* player = nullptr; // the object tagged "Player"
  float leftTarget = 0.0f;
  float rightTarget = 0.0f;
  float target = 0.0f;
  bool steering = false;
  int flyovers = 0; // frames that started or held a flyover, for scripts

protected:
  void onStart() override;
  void onFrame() override;

private:
  void startFlyover(float to);
};

} // namespace dr::game
