#pragma once
// The armed jeep's rocket launcher, on the jeep. The first shot comes 10 s after the start, then
// one every `shootRange` seconds: 5, 4 once 1500 or fewer units are left to the finish, 2 once 700
// or fewer. A shot turns the launcher to the player's bike and, while the race runs, the player
// is up, the level neither cleared nor timed out and the jeep still whole, launches a copy of the
// `rocket` prefab 0.5 below the launcher with its rotation. While the player is crashed or dead
// the next shot waits 7 s. A shot that comes while the race is not running (and the player is up)
// ends the chain; `reviveOff` starts it again. During a revival (`revive`, `jeepRevive`) the next
// due shot fires nothing and clears the flag 10 s later, shooting again 1 s after that.
// Class-level fields: in shared::Rocketshoot (game/core/RaceState.h). Units: seconds, units.

#include "engine/core/Component.h"
#include "game/combat/CombatEffects.h"
#include "game/core/RaceState.h"

#include <string>

namespace dr::game {

class JeepTarget;
class RiderController;

class Rocketshoot : public Component, public shared::Rocketshoot {
public:
  static constexpr float kFirstShot = 10.0f;
  static constexpr float kStartRange = 5.0f;
  static constexpr float kMidRange = 4.0f;
  static constexpr float kNearRange = 2.0f;
  static constexpr float kMidFrom = 1500.0f; // units left to the finish
  static constexpr float kNearFrom = 700.0f;
  static constexpr float kAfterCrash = 7.0f;
  static constexpr float kReviveHold = 10.0f;
  static constexpr float kAfterRevive = 1.0f;
  static constexpr float kDrop = 0.5f; // the rocket leaves this far below the launcher

  DR_COMPONENT_NAME(Rocketshoot)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  JeepTarget* jeep = nullptr; // no rocket leaves once its health is 0 or less
  RiderController* heavyBike = nullptr;
  RiderController* harleyBike = nullptr;
  SceneObject* bike = nullptr;       // aim point and sound source
  std::string rocket = "jeepRocket"; // prefab copied for each shot
  std::string missileFireSound = "missile";

  // --- State ---
  int levelID = 2;
  PlayerWatch watch;
  int fired = 0; // rockets launched, for scripts and the report

  // The seconds between shots with `left` units to go, from the current `range`.
  static float rangeFor(float left, float range);

  void Shoot();
  void revive();
  void reviveOff();

protected:
  void onCreate() override;
  void onStart() override;
};

} // namespace dr::game
