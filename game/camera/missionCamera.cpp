/*
 * Places the camera from the target's position each frame and then turns it, since lookAt depends
 * on where the camera stands.
 */
#include "game/camera/missionCamera.h"

#include "engine/core/Engine.h"

namespace dr::game {

void missionCamera::onStart() {
  if (!target) target = engine().find("CamHelper");
}

void missionCamera::onAfterFrame() {
  if (!target) return;
  const Transform& t = target->transform();
  transform().setPosition(t.position() - t.forward() * distance);
  transform().lookAt(t.position());
}

} // namespace dr::game
