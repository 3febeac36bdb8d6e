/*
 * Copies the bike's position in the after-frame step, with the mode chosen once at start.
 */
#include "game/track/shieldPosition.h"

#include "engine/core/Engine.h"

namespace dr::game {

// A later rename of the object has no effect.
void shieldPosition::onStart() { isCoins = object().name() == "coin collect Effect"; }

void shieldPosition::onAfterFrame() {
  if (!bike) return;
  const Vec3 b = bike->transform().position();
  if (isCoins)
    transform().setPosition({transform().position().x, b.y, b.z});
  else
    transform().setPosition(b);
}

} // namespace dr::game
