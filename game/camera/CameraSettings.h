#pragma once
// A plain chase camera: every frame it sits on the line back from 1 unit above its target, up to
// `distance` away (closer when something on `lineOfSightMask` blocks the line), pitched down by
// `Angle`, its yaw smoothed (0.3 s) towards the target's world yaw.

#include "engine/core/Component.h"

namespace dr::game {

class CameraSettings : public Component {
public:
  DR_COMPONENT_NAME(CameraSettings)
  void inspect(Inspector& in) override;

  SceneObject* target = nullptr;
  float distance = 5.0f;
  float height = 1.0f;
  float backAngle = 0.0f;
  float smooth = 0.3f;
  float Angle = 20.0f;
  float yVelocity = 0.0f;
  int lineOfSightMask = 0;

protected:
  void onFrame() override;
};

} // namespace dr::game
