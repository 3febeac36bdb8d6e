#pragma once
// The race start camera, on the object "AnimationCamera": it hides the race UI, takes the next of
// three start cameras (rotating over the races of one run), and when the rider's race start calls
// `startanimating` plays that camera's move for 5.95 s; then the main camera takes over, steering
// and pausing are enabled (`tiltControl.startTiltAfterCam`), the race UI and the level notice are
// shown, and this object switches itself off. The scene supplies the main camera and health bar.
// Class-level fields: in shared::startAnimation (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"

namespace dr::game {

class startAnimation : public Component, public shared::startAnimation, public StartSequence {
public:
  static constexpr float kAnimationSeconds = 5.95f;
  static constexpr float kMainCameraPitch = 20.3678f;

  DR_COMPONENT_NAME(startAnimation)
  void inspect(Inspector& in) override;

  SceneObject* MainCamera = nullptr;
  SceneObject* healthbar = nullptr;
  bool startCounter = true;

  void startanimating() override;
  void AnimationCompleted();
  void turnThisOff();

protected:
  void onStart() override;

private:
  void showRaceUi(bool on);
};

} // namespace dr::game
