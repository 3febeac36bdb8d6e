#pragma once
// A melee variant with a long reach, on a rival's rider model: it kicks when the player is within
// 2 beside it (even while the player jumps); the leg's rays reach 0.5 and land a blow from 2.25 to
// either side, without asking the shield or minding a striking player; the next kick may start
// as soon as one ends (0.92 s).
// See RivalMeleeBase.

#include "game/combat/RivalMeleeBase.h"

namespace dr::game {

class NewopponentControl : public RivalMeleeBase {
public:
  NewopponentControl() : RivalMeleeBase(newopponentControlRules()) {}
  DR_COMPONENT_NAME(NewopponentControl)
  void inspect(Inspector& in) override {
    inspectShared(in);
    DR_OPERATION(in, punchOn);
  }
};

} // namespace dr::game
