#pragma once
// The side detector of a wide-road rival (level1Harley): the player counts as beside it from 2.25
// to either side; nothing drops back. See PlayerSideDetector.

#include "game/opponents/PlayerSideDetector.h"

namespace dr::game {

class level1PlayerDetection : public PlayerSideDetector {
public:
  level1PlayerDetection() : PlayerSideDetector(2.25f, true, false) {}
  DR_COMPONENT_NAME(level1PlayerDetection)
  void inspect(Inspector& in) override { inspectShared(in); }
};

} // namespace dr::game
