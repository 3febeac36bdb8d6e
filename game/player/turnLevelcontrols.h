#pragma once
// The Harley rider, on the rig "fatguy": the rider controller with the Harley's rules (see
// RiderController and RiderRules). A bare-hand blow is crashPlayer(), a weapon blow
// crashPlayer(weapon); its clips and sounds run in the physics step, its wheels spin by
// themselves, and each finished stunt pays 50.
// Class-level fields: in shared::turnLevelcontrols (game/core/RaceState.h).

#include "game/core/RaceState.h"
#include "game/player/RiderController.h"

namespace dr::game {

class turnLevelcontrols : public RiderController, public shared::turnLevelcontrols {
public:
  static inline AudioSource* audioSource = nullptr;

  static void describeClass(ClassFieldInspector& c) {
    shared::turnLevelcontrols::describeClass(c);
    c.onReset([] { audioSource = nullptr; });
  }

  turnLevelcontrols();

  DR_COMPONENT_NAME(turnLevelcontrols)
  void inspect(Inspector& in) override;

  ScreenRect& leftPunchRect = punchRect;
  ScreenRect& leftAttackRect = kickRect;
  bool& leftPunchOnce = punchOnce;
  bool& leftAttackOnce = attackOnce;

  void crashPlayer() { blow(); }
  void crashPlayer(const std::string& weaponName) { blow(weaponName); }
  void revivalStart() { revival(); }

protected:
  void onDestroy() override;
};

} // namespace dr::game
