/*
 * Puts the frame's step on one Euler axis and applies it in the object's own space, so a tilted
 * object spins about its tilted axis.
 */
#include "game/track/Rotating360.h"

#include "engine/core/Engine.h"

namespace dr::game {

void Rotating360::inspect(Inspector& in) { DR_FIELD(in, speed); }

void Rotating360::onFrame() {
  const float step = speed * engine().time().delta();
  Vec3 euler(0.0f);
  switch (Direction) {
  case 'x':
    euler.x = step;
    break;
  case 'y':
    euler.y = step;
    break;
  case 'z':
    euler.z = step;
    break;
  default:
    return;
  }
  transform().rotate(euler, Space::Self);
}

} // namespace dr::game
