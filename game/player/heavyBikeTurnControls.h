#pragma once
// The heavy-bike rider, on the rig "tallguy": the rider controller with the heavy bike's rules
// (see RiderController and RiderRules). A bare-hand blow is CrashPlayer(), a weapon blow
// CrashPlayer(weapon); an axe on a count of 3, 6 or 9 crashes at once.
// Class-level fields: in shared::heavyBikeTurnControls (game/core/RaceState.h).

#include "game/core/RaceState.h"
#include "game/player/RiderController.h"

namespace dr::game {

class heavyBikeTurnControls : public RiderController, public shared::heavyBikeTurnControls {
public:
  static inline AudioSource* audioSource = nullptr; // the rider's source while sound is on

  static void describeClass(ClassFieldInspector& c) {
    shared::heavyBikeTurnControls::describeClass(c);
    c.onReset([] { audioSource = nullptr; });
  }

  heavyBikeTurnControls();

  DR_COMPONENT_NAME(heavyBikeTurnControls)
  void inspect(Inspector& in) override;

  ScreenRect& rightPunchRect = punchRect;
  ScreenRect& rightKickRect = kickRect;

  void CrashPlayer() { blow(); }
  void CrashPlayer(const std::string& weaponName) { blow(weaponName); }
  void RevivalStart() { revival(); }

protected:
  void onDestroy() override;
};

} // namespace dr::game
