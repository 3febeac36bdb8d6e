#pragma once
// A display bike on the garage stand: its rider plays the riding clip at 2.5 times speed, the wheels
// spin at 400° a second, and its engine runs only while sound is on. The scene supplies the clip
// player, the wheels and the engine sound.
// Class-level fields: in shared::menuBike2 (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RaceState.h"

#include <string>

namespace dr {
class ClipPlayer;
class SoundEmitter;
} // namespace dr

namespace dr::game {

class menuBike2 : public Component, public shared::menuBike2 {
public:
  static constexpr float kClipSpeed = 2.5f;
  static constexpr float kWheelDegreesPerSecond = 400.0f;

  DR_COMPONENT_NAME(menuBike2)
  void inspect(Inspector& in) override;

  ClipPlayer* anim = nullptr;
  std::string race = "race";
  Transform* frontWheel = nullptr;
  Transform* rearWheel = nullptr;
  SoundEmitter* bikeSound = nullptr;

protected:
  void onStart() override;
  void onFrame() override;
};

} // namespace dr::game
