#pragma once
// The helicopter's missile launcher, on the helicopter. Each attack signal (`heliControls.heliMove`)
// is taken while the race runs and fires a second later (`Shoot`): the HUD's warning shows for
// 1.5 s of real time (so it runs on while the time scale changes), then a copy of `rocket1` leaves
// 0.2 below the helicopter with its rotation, unless the race has stopped, the player is down,
// the level is over, or 20 units or fewer are left to the finish. `revive` drops a pending signal
// and has the helicopter swallow the next three. Units: engine units, seconds.

#include "engine/core/Component.h"
#include "game/combat/CombatEffects.h"

#include <string>

namespace dr::game {

class RiderController;

class heliMissileShoot : public Component {
public:
  static constexpr float kShootDelay = 1.0f;
  static constexpr float kWarningSeconds = 1.5f; // real time
  static constexpr float kDrop = 0.2f;
  static constexpr float kLastUnits = 20.0f; // no missile once this few are left

  DR_COMPONENT_NAME(heliMissileShoot)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  std::string rocket1 = "heliMissile";  // prefab
  std::string target = "";              // marker prefab for `Target`; none when empty
  std::string warningSound = "warning"; // played on the bike with the warning
  SceneObject* bike = nullptr;
  RiderController* heavyBike = nullptr;
  RiderController* harleyBike = nullptr;

  // --- State ---
  Vec3 targetPos{0.0f};
  int levelID = 2;
  PlayerWatch watch;
  int warnings = 0; // warnings shown
  int fired = 0;    // missiles launched
  bool warningUp = false;

  void Shoot();
  Routine ShootAfterWarning();
  void revive();
  void Target();

protected:
  void onStart() override;
  void onFrame() override;

private:
  void showWarning(bool on);
};

} // namespace dr::game
