#pragma once
// The hit and crash handling of a level1Harley rival, on the rival's root. Every hit is one
// damage point whatever the weapon, pays nothing, and the third knocks the rider off without the
// crash view, the persisted counters or the pistol lane; the wobble's end only lets the next hit
// count. Parked in the wide road's lanes x -5 and 9.4 (9 for a right-lane rival with two rivals)
// and back 10 behind the player 5 s later.

#include "game/opponents/RivalCrashBase.h"

namespace dr::game {

class level1Crashed : public RivalCrashBase {
public:
  level1Crashed();
  DR_COMPONENT_NAME(level1Crashed)
  void inspect(Inspector& in) override { inspectShared(in); }
};

} // namespace dr::game
