/*
 * Places the camera each frame in a fixed order: turn, look back along the new direction, then
 * move.
 */
#include "game/camera/CameraSettings.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/camera/CameraMath.h"

namespace dr::game {

void CameraSettings::inspect(Inspector& in) {
  DR_FIELD(in, distance);
  DR_FIELD(in, height);
  DR_FIELD(in, Angle);
  DR_FIELD(in, smooth);
}

void CameraSettings::onFrame() {
  if (!target) return;
  // Set again each frame, so values given elsewhere do not last.
  height = 1.0f;
  backAngle = 0.0f;
  const Transform& t = target->transform();
  const float yaw = smoothDampAngle(transform().eulerAngles().y, t.eulerAngles().y + backAngle, yVelocity,
                                    smooth, engine().time().delta());
  transform().setEulerAngles({Angle, yaw, 0.0f});
  // Read after the rotation is set, so the line back follows this frame's yaw.
  const Vec3 back = -transform().forward();
  const Vec3 origin = t.position() + Vec3(0.0f, height, 0.0f);
  float length = distance;
  // A mask of 0 skips the test; a hit at 3 with distance 5 puts the camera 3 back.
  if (lineOfSightMask != 0)
    if (const PhysicsWorld* world = engine().services().physics)
      if (auto hit = world->raycast(origin, back, distance, static_cast<LayerMask>(lineOfSightMask)))
        length = hit->distance;
  transform().setPosition(origin + back * length);
}

} // namespace dr::game
