/*
 * Each frame the camera eases its height, damps its yaw, then steps back along its own view
 * direction to find its place. The view's wishes arrive through the intended fields, while haight
 * and yVelocity carry the smoothing from one frame to the next. A ray cast back from the target
 * can shorten that step.
 */
#include "game/camera/camFollow.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/camera/CameraMath.h"

#include <cmath>

namespace dr::game {

void camFollow::inspect(Inspector& in) {
  DR_FIELD(in, intendedHaight);
  DR_FIELD(in, intendedDistance);
  DR_FIELD(in, intendedBackAngle);
  DR_FIELD(in, intendedxPosition);
  DR_FIELD(in, smooth);
  DR_FIELD(in, distance);
  DR_FIELD(in, haight);
  DR_FIELD(in, Angle);
  DR_FIELD(in, yVelocity);
  DR_FIELD(in, backAngle);
  DR_FIELD(in, lerpTime);
  DR_FIELD(in, isBip01);
  DR_FIELD(in, lineOfSightMask);
  DR_FIELD(in, camDistance);
}

void camFollow::onStart() {
  lerpTime = 0.25f;
  if (engine().sceneName().find("heavybikeGame") != std::string::npos) {
    intendedxPosition = 0.0f;
    intendedHaight = 3.0f;
    intendedDistance = 6.0f;
  }
}

void camFollow::onAfterFrame() {
  if (!target) return;
  isBip01 = target->name().find("Bip01") != std::string::npos;
  backAngle = intendedBackAngle;
  // Closes lerpTime of the remaining gap each frame: from 3 towards 6 at 0.25 the height goes to
  // 3.75, then about 4.31.
  haight += (intendedHaight - haight) * lerpTime;

  const Transform& t = target->transform();
  const float wantedYaw = t.localEulerAngles().z + backAngle;
  const float yaw =
      smoothDampAngle(transform().eulerAngles().y, wantedYaw, yVelocity, smooth, engine().time().delta());
  transform().setEulerAngles({Angle, yaw, 0.0f});
  // Read after the rotation is set, so the camera backs away along this frame's view.
  const Vec3 back = -transform().forward();

  Vec3 origin;
  Vec3 base;
  if (isBip01) {
    distance = 0.75f;
    origin = t.position() + Vec3(0.0f, 0.25f, 0.0f);
    base = origin;
  } else {
    distance = intendedDistance;
    origin = t.position() + Vec3(0.0f, haight, 0.0f);
    base = t.position() + Vec3(intendedxPosition, haight, 0.0f);
  }
  float length = distance;
  if (lineOfSightMask != 0)
    if (const PhysicsWorld* world = engine().services().physics)
      if (auto hit =
              world->raycast(origin, back, std::fabs(distance), static_cast<LayerMask>(lineOfSightMask)))
        length = hit->distance;
  // Keeps the full wanted distance, even when a hit shortened length.
  camDistance = std::fabs(distance);
  transform().setPosition(base + back * length);
}

} // namespace dr::game
