#pragma once
// A melee variant that kicks or punches (half each, by the race's random stream), on a rival's
// rider model: as NewopponentControl, but a jumping player is not struck, and a blow lands when the
// rival is at most 2.15 to the player's right (the tall rider) or 1.78 to its left (the others).
// See RivalMeleeBase.

#include "game/combat/RivalMeleeBase.h"

namespace dr::game {

class physicsControl : public RivalMeleeBase {
public:
  physicsControl() : RivalMeleeBase(physicsControlRules()) {}
  DR_COMPONENT_NAME(physicsControl)
  void inspect(Inspector& in) override {
    inspectShared(in);
    DR_OPERATION(in, punchOn);
  }
};

} // namespace dr::game
