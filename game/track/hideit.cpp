/*
 * Watches the gap to the bike each frame until it falls in a narrow band, then schedules a single
 * switch-off.
 */
#include "game/track/hideit.h"

#include "engine/core/Engine.h"
#include "game/core/RaceState.h"

namespace dr::game {

void hideit::inspect(Inspector& in) { DR_FIELD(in, once); }

void hideit::onStart() { player = engine().findWithTag("Player"); }

void hideit::onFrame() {
  if (!once || !player) return;
  if (shared::heavyBikeTurnControls::levelClear || shared::turnLevelcontrols::levelClear) return;
  const float dz = transform().position().z - player->transform().position().z;
  // A gap of −7 starts the delay; at −12 the object is left as it is.
  if (dz > kFar && dz <= kNear) {
    once = false;
    callAfter("hide", kDelay, [this] { object().setActive(false); });
  }
}

} // namespace dr::game
