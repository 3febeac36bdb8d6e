#pragma once
// The race's chase camera, on the main camera: after all frame updates it sits behind and above
// `target` at the distance and height the current view wants (set by PhycamViews), pitched down
// by `Angle`, its yaw smoothed towards the target's local roll angle plus the view's yaw offset, and
// pulled in when something on `lineOfSightMask` blocks the line back from the target. Following a
// ragdoll (a target named with "Bip01") it stays close. Distances in units, angles in degrees.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

namespace dr::game {

class camFollow : public Component, public CameraFollower {
public:
  DR_COMPONENT_NAME(camFollow)
  void inspect(Inspector& in) override;

  float intendedHaight = 3.0f;
  float intendedDistance = 3.0f;
  float intendedBackAngle = 270.0f;
  float intendedxPosition = 0.0f;
  SceneObject* target = nullptr;
  SceneObject* player = nullptr; // kept equal to `target` by its users
  void followTarget(SceneObject* newTarget) override { target = player = newTarget; }
  float smooth = 0.3f; // yaw smoothing time, seconds
  float distance = 5.0f;
  float haight = 3.0f;
  float Angle = 20.0f;
  float yVelocity = 0.0f;
  float backAngle = 270.0f;
  float lerpTime = 0.25f;
  bool isBip01 = false;
  int lineOfSightMask = 0; // layers that block the camera; 0: nothing does
  float camDistance = 0.0f;

protected:
  void onStart() override;
  void onAfterFrame() override;
};

} // namespace dr::game
