/*
 * Watches the distance to the bike each frame and launches the object once when it is close
 * enough. The bike and rider are looked up only at start; without a bike nothing happens.
 */
#include "game/track/barrierFlew.h"

#include "engine/core/Engine.h"
#include "game/player/RiderController.h"
#include "game/player/RiderLookup.h"
#include "game/track/FlyOff.h"

namespace dr::game {

void barrierFlew::inspect(Inspector& in) {
  DR_FIELD(in, forceonce);
  DR_OPERATION(in, disable);
}

void barrierFlew::onStart() {
  player = engine().findWithTag("Player");
  // The active rider, whichever bike was chosen (the Harley's or the heavy bike's rig).
  rider = activeRiderOf(player);
  riderScript = rider ? rider->get<RiderController>() : nullptr;
  forceonce = true;
}

void barrierFlew::onFrame() {
  if (!forceonce || !player) return;
  if (glm::length(player->transform().position() - transform().position()) >= kReach) return;
  // Cleared before the launch, so later frames neither launch it again nor schedule another
  // disable.
  forceonce = false;
  flyOff(object(), kLaunch);
  object().setTag("barrel");
  if (riderScript) riderScript->colliding();
  callAfter("disable", kGoneAfter, [this] { disable(); });
}

void barrierFlew::disable() { object().setActive(false); }

} // namespace dr::game
