#pragma once
// The race HUD while the player rides: the distance left to the finish in metres, the speed in
// km/h (velocity × 7.5), a health bar of how many more crashes the bike can take, and a progress
// line. It places the finish marker of the level and runs the timed goals of levels 2 (20 s at
// 100 km/h or more), 5 (60 s of survival while racing and alive) and 17 (40 s at 120 km/h or more).
// It publishes the distance left for the attackers. Switches its own object off at level clear.
// The scene supplies the texts, the slider, the progress line, the finish marker and `target`.
// Class-level fields: in shared::playerHealthBar (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RaceState.h"

namespace dr {
class UiSlider;
class UiText;
} // namespace dr

namespace dr::game {

class heavyBikeTurns;

class playerHealthBar : public Component, public shared::playerHealthBar {
public:
  static constexpr float kSpeedFactor = 7.5f; // km/h per unit/s, as the HUD shows it
  static constexpr float kFinishX = 2.85f;
  static constexpr float kFinishY = -0.075f;

  // The health bar for a crash counter: 0 or less → 3, 1 → 2, 2 → 1, 3 or more → 0.
  static int healthForCounter(int counter);

  DR_COMPONENT_NAME(playerHealthBar)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  SceneObject* progressLine = nullptr;
  UiText* speedText = nullptr;
  UiText* distanceText = nullptr;
  SceneObject* target = nullptr; // the bike at start; replaced by its rider object
  UiSlider* healthSlider = nullptr;
  SceneObject* levelClearTransform = nullptr; // the finish marker

  // --- State ---
  heavyBikeTurns* heavyBikeTurnsScript = nullptr;
  int counter = 0;    // the bike's crash counter
  int tempHealth = 4; // last value shown
  bool playerDeath = false;
  bool levelClear = false;
  std::string gameOver; // copy of the race state
  int bikeNo = 1;       // 1 heavy bike, 0 Harley
  float levelClearLoc = 0.0f;
  int distance = 0;
  std::string distanceRemained;
  bool ramp = false;
  bool jump = false;
  int speed = 0;
  int level = 0;

  void UpdateDistance();

protected:
  void onStart() override;
  void onFrame() override;

private:
  void runTimedGoal();
};

} // namespace dr::game
