#pragma once
// The main menu's showcase bike: 2 s after start it pulls away ("accelerate" at double speed), lights
// its nitro 0.75 s later, and 2.75 s after pulling away drifts with smoke that clears 7.5 s later
// (the skid marks with it). The scene supplies the clip player, the nitro, smoke and skid objects.

#include "engine/core/Component.h"

#include <string>

namespace dr {
class ClipPlayer;
}

namespace dr::game {

class playerStartAnimation : public Component {
public:
  static constexpr float kStartDelay = 2.0f;   // game seconds before pulling away
  static constexpr float kDriftDelay = 2.75f;  // after pulling away
  static constexpr float kNitroDelay = 0.75f;  // after pulling away
  static constexpr float kSmokeSeconds = 7.5f; // smoke after the drift
  static constexpr float kAccelerateSpeed = 2.0f;

  DR_COMPONENT_NAME(playerStartAnimation)
  void inspect(Inspector& in) override;

  ClipPlayer* anim = nullptr;
  SceneObject* nitro = nullptr;
  SceneObject* smoke = nullptr;
  SceneObject* skid = nullptr;
  std::string accelerate = "accelerate";
  std::string drift = "drift";

  void driftBike();
  void smokeoff();

protected:
  void onStart() override;

private:
  Routine pullAway();
};

} // namespace dr::game
