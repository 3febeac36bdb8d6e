#pragma once
// The melee component of the close rivals (newLevelHarley, level1Harley), on the rival's rider
// model: it kicks when the player rides within 0.35 beside it and 10 along the road; the leg's
// rays (0.18 to either side) land a bare blow when the rival is at most 0.45 to the player's left
// or 0.43 to its right, and on level 19 rays down from the bat and the axe land a "bat" blow from
// 2.2 left to 0.5 right. The player's shield is asked first; a player striking at that moment takes
// no blow. A kick lasts 0.916 s and the next may start 0.3 s after it. On level 19 each kick comes
// with a swing of the bat or the axe (OpponentWeaponAI), bat and axe in turn.
// See RivalMeleeBase.

#include "game/combat/RivalMeleeBase.h"

namespace dr::game {

class knockOutControl : public RivalMeleeBase {
public:
  knockOutControl() : RivalMeleeBase(knockOutControlRules()) {}
  DR_COMPONENT_NAME(knockOutControl)
  void inspect(Inspector& in) override { inspectShared(in); }
};

} // namespace dr::game
