#pragma once
// A rival on its own lane (`originlaXPosition`), entering 400 behind after 5 s and dodging cars.
// No other component refers to it: no side flags, no knock-out lane.
// Everything it does is RivalRacerAI's with RacerRules' followPlayerRules().

#include "game/opponents/RivalRacerAI.h"

namespace dr::game {

class followPlayer : public RivalRacerAI {
public:
  followPlayer() : RivalRacerAI(followPlayerRules()) {}
  DR_COMPONENT_NAME(followPlayer)
  void inspect(Inspector& in) override { inspectShared(in); }
};

} // namespace dr::game
