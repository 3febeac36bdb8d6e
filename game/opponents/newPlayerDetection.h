#pragma once
// The side detector of a narrow-road rival (newLevelHarley): the player counts as beside it more
// than 0.35 to either side; a rival that follows the player and finds it on its outside drops back
// 5 a frame, pinned to its edge (x 0.95 on the left, 4.75 on the right), until the player is no
// longer beside it there. See PlayerSideDetector.

#include "game/opponents/PlayerSideDetector.h"

namespace dr::game {

class newPlayerDetection : public PlayerSideDetector {
public:
  newPlayerDetection() : PlayerSideDetector(0.35f, false, true) {}
  DR_COMPONENT_NAME(newPlayerDetection)
  void inspect(Inspector& in) override { inspectShared(in); }
};

} // namespace dr::game
