#pragma once
// The helicopter of levels 15 and 28. While the race runs and steering is on it hovers 30 ahead
// of the player's bike, weaves inside the road like the jeep (turning about once a second), and
// every 4 s raises `heliMove`, the signal its launcher (heliMissileShoot) fires on. During a
// revival (`revive`) the next three signals are swallowed. Its engine sound pauses whenever it
// is idle. After a rocket or missile hit the next frame only clears the hit flag.
// Class-level fields: in shared::heliControls (game/core/RaceState.h). Units: engine units, s.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"

namespace dr {
class SoundEmitter;
}

namespace dr::game {

class heliControls : public Component, public shared::heliControls, public RaceAttacker {
public:
  static constexpr float kAhead = 30.0f;
  static constexpr float kSignalEvery = 4.0f;
  static constexpr float kWeave = 20.0f;
  static constexpr int kSwallowed = 3;

  DR_COMPONENT_NAME(heliControls)
  void inspect(Inspector& in) override;
  AttackerStatus attackerStatus() const override;

  SceneObject* playerBike = nullptr;
  SoundEmitter* engineSound = nullptr; // the rotor loop
  float val = 0.0f;
  bool check = true;
  int counter = 0;
  bool resetOnce = true;
  int signals = 0; // attack signals raised, for scripts
  int swallowed = 0;
  bool hovering = false;

  void resetBool();
  void rand();

protected:
  void onCreate() override;
  void onFrame() override;
};

} // namespace dr::game
