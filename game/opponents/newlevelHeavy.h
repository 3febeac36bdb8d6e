#pragma once
// A tall rider on the lane x = 8.5, entering 5 behind after 2 s and dodging hurdles. No other
// component refers to it: no side flags, no knock-out lane.
// Everything it does is RivalRacerAI's with RacerRules' newlevelHeavyRules().

#include "game/opponents/RivalRacerAI.h"

namespace dr::game {

class newlevelHeavy : public RivalRacerAI {
public:
  newlevelHeavy() : RivalRacerAI(newlevelHeavyRules()) {}
  DR_COMPONENT_NAME(newlevelHeavy)
  void inspect(Inspector& in) override { inspectShared(in); }
};

} // namespace dr::game
