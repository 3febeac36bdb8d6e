#pragma once
// The plainest rival: always racing on x = -3.8, no lane choice, no parked state; it adds 6 torque
// a frame while behind, and wears looks drawn at random.
// Everything it does is RivalRacerAI's with RacerRules' enemyMovementRules().

#include "game/opponents/RivalRacerAI.h"

namespace dr::game {

class enemy_movement : public RivalRacerAI {
public:
  enemy_movement() : RivalRacerAI(enemyMovementRules()) {}
  DR_COMPONENT_NAME(enemy_movement)
  void inspect(Inspector& in) override {
    inspectShared(in);
    DR_OPERATION(in, resetPos);
  }
};

} // namespace dr::game
