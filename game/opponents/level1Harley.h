#pragma once
// The level-one rival, on the rival's root: the wide-road member, riding 2.25 beside the player;
// with `isleft` other than 0 it waits parked 200 behind until released.
// Everything it does is RivalRacerAI's with RacerRules' level1HarleyRules().

#include "game/opponents/RivalRacerAI.h"

namespace dr::game {

class level1Harley : public RivalRacerAI {
public:
  level1Harley() : RivalRacerAI(level1HarleyRules()) {}
  DR_COMPONENT_NAME(level1Harley)
  void inspect(Inspector& in) override { inspectShared(in); }
};

} // namespace dr::game
