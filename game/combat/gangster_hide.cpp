/*
 * Finds the bike once at start and then compares z positions every frame.
 */
#include "game/combat/gangster_hide.h"

#include "engine/core/Engine.h"

namespace dr::game {

void gangster_hide::onStart() { player = engine().findWithTag("Player"); }

void gangster_hide::onFrame() {
  if (!player || player->destroyed()) return;
  // At z 90 with the bike at 100 the difference is exactly -10, and the gangster goes.
  if (transform().position().z - player->transform().position().z <= kBehind) object().setActive(false);
}

} // namespace dr::game
