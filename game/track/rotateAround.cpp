/*
 * Bends a sideways step into a loop by facing the target again before each move.
 */
#include "game/track/rotateAround.h"

#include "engine/core/Engine.h"

namespace dr::game {

void rotateAround::inspect(Inspector& in) { DR_FIELD(in, speed); }

void rotateAround::onPhysicsStep() {
  if (!targetObj) return;
  Transform& t = transform();
  t.lookAt(targetObj->transform().position());
  t.translate({speed * engine().time().delta(), 0.0f, 0.0f}, Space::Self);
  // Pitch is overwritten after the move, so the step still follows the facing from lookAt.
  Vec3 euler = t.eulerAngles();
  euler.x = kPitch;
  t.setEulerAngles(euler);
}

} // namespace dr::game
