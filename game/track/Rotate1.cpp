/*
 * Turns both the offset from the target and the object's own rotation by the same step, so its
 * distance and the side facing the target stay the same.
 */
#include "game/track/Rotate1.h"

#include "engine/core/Engine.h"

namespace dr::game {

void Rotate1::inspect(Inspector& in) { DR_FIELD(in, RotationFactor); }

void Rotate1::onAfterFrame() {
  if (!Target) return;
  const float degrees = RotationFactor * engine().time().delta();
  const Quat turn = glm::angleAxis(glm::radians(degrees), kUp);
  const Vec3 centre = Target->transform().position();
  Transform& t = transform();
  t.setPosition(centre + turn * (t.position() - centre));
  t.setRotation(turn * t.rotation());
}

} // namespace dr::game
