#pragma once
// The missile strikes of levels 15 and 28 (switched off on every other level): while the race runs
// and the watched rider is neither crashed, dead, finished nor out of time, strikes are placed 30
// ahead of the pacing object `car`. With 2000 to 1000 left to the finish, `missile1` lands at a
// random x in 1.2 … 4.3 every 100 units the pacing object travels (every 50 once 1200 or less are
// left); in the last 1000, `missile1` and `missile2` land together, one on each half of the road
// (x 2.85 … 4.3 and 1.2 … 2.7), every 50 units, never at or beyond the finish. What a strike does
// when it lands comes with the missiles themselves; this only moves and shows them.
// Units: world units along the road.

#include "engine/core/Component.h"
#include "game/player/PlayerWatch.h"

namespace dr::game {

class RiderController;

class MissileFire : public Component {
public:
  static constexpr float kAhead = 30.0f;
  static constexpr float kHeight = 0.135f;
  static constexpr int kFarSpacing = 100;
  static constexpr int kNearSpacing = 50;
  static constexpr float kStrikesFrom = 2000.0f; // units left to the finish
  static constexpr float kCloserFrom = 1200.0f;
  static constexpr float kPairsFrom = 1000.0f;

  DR_COMPONENT_NAME(MissileFire)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  SceneObject* car = nullptr; // its forward position paces the strikes
  SceneObject* missile1 = nullptr;
  SceneObject* missile2 = nullptr;
  SceneObject* levelClearTransform = nullptr; // the finish marker
  RiderController* heavyBike = nullptr;
  RiderController* harleyBike = nullptr;
  int levelID = 2; // whose flags are watched: 2 the heavy-bike rider, 3 the Harley rider

  // --- Working state ---
  int minDistance = kFarSpacing;
  float lastPos = 0.0f;
  float z = 0.0f;
  PlayerWatch watch; // playerCrashed, playerDead, levelClear, gameOver
  int strikes = 0;   // strikes placed (a pair counts as one), for scripts

  // Whether strikes come on this level (15 and 28).
  static bool strikesOn(int level);

protected:
  void onStart() override;
  void onFrame() override;

private:
  void place(SceneObject* missile, float x);
};

} // namespace dr::game
