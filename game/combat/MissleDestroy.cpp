/*
 * Compares z positions each frame and, once the bike is ahead, schedules both removals; going
 * keeps them from being scheduled again on later frames.
 */
#include "game/combat/MissleDestroy.h"

#include "engine/core/Engine.h"

namespace dr::game {

void MissleDestroy::onCreate() { car = engine().findWithTag("Player"); }

void MissleDestroy::onFrame() {
  if (going || !car || car->destroyed()) return;
  if (car->transform().position().z <= transform().position().z) return;
  going = true;
  if (explosionEffect && !explosionEffect->destroyed()) engine().destroyAfter(*explosionEffect, kAfter);
  engine().destroyAfter(object(), kAfter);
}

} // namespace dr::game
