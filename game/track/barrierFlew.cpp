#include "game/track/barrierFlew.h"

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "game/player/RiderController.h"
#include "game/player/RiderLookup.h"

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
  forceonce = false;
  RigidBody* body = object().get<RigidBody>();
  if (!body) body = &object().add<RigidBody>();
  body->setKinematic(false);
  body->setFrozen(Freeze::None);
  object().setTag("barrel");
  body->setVelocity({0.0f, 0.0f, kLaunch});
  body->applyForce({0.0f, 0.0f, kLaunch});
  if (riderScript) riderScript->colliding();
  callAfter("disable", kGoneAfter, [this] { disable(); });
}

void barrierFlew::disable() { object().setActive(false); }

} // namespace dr::game
