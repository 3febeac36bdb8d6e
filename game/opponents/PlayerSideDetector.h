#pragma once
// What the two side detectors share, on a rival's root: every frame it works out whether the
// player's bike (`otherTransform`) rides to the rival's left, to its right or roughly in line,
// from the player's x in the rival's own frame, and hands that to the rival's racer AI
// (`playerLeftSide`, `playerRightSide`, `playerAhead`) and to the melee component on the rider
// model `childName` (`left`: the player is on the right, so the kick goes right). On the narrow
// road a rival also drops back 5 a frame, pinned to its edge, while the player is on its outside.
// `newPlayerDetection` and `level1PlayerDetection` derive from it. Distances in engine units.

#include "engine/core/Component.h"

#include <string>

namespace dr::game {

class RivalRacerAI;
class RivalMelee;

class PlayerSideDetector : public Component {
public:
  // --- Set up by the scene ---
  Transform* otherTransform = nullptr; // the player's bike
  bool leftBike = false;               // the rival rides the left edge (narrow road)

  // --- Run-time ---
  RivalRacerAI* script1 = nullptr;
  std::string childName;

protected:
  // Beside beyond `reach` (at or beyond it when `inclusive`); the narrow road pins its rivals.
  PlayerSideDetector(float reach, bool inclusive, bool narrowRoad)
      : reach_(reach), inclusive_(inclusive), narrowRoad_(narrowRoad) {}
  void inspectShared(Inspector& in);
  void onStart() override;
  void onFrame() override;

private:
  void dropBack(float edgeX);

  RivalMelee* melee_ = nullptr; // on the rider model, found at start

  float reach_;
  bool inclusive_;
  bool narrowRoad_;
};

} // namespace dr::game
