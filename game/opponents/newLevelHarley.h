#pragma once
// The narrow road's close rival, on the rival's root: it rides half a unit beside the player,
// closes in by small nudges, dodges the hurdles (mines on levels 11 and 12), seeks the ramps of level 5,
// crashes on traffic, hurdles, barrels, rockets and mines, and takes the knock-out lane its crash
// component gives it.
// Everything it does is RivalRacerAI's with RacerRules' newLevelHarleyRules().

#include "game/opponents/RivalRacerAI.h"

namespace dr::game {

class newLevelHarley : public RivalRacerAI {
public:
  newLevelHarley() : RivalRacerAI(newLevelHarleyRules()) {}
  DR_COMPONENT_NAME(newLevelHarley)
  void inspect(Inspector& in) override { inspectShared(in); }
};

} // namespace dr::game
