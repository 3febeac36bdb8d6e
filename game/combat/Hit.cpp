/*
 * Distance to the rider, a collision or a trigger all lead to DestroyIt, which acts only while
 * once is true. It makes sure the prop has a rigid body and books disable for later; clearing once
 * also ends the distance checks.
 */
#include "game/combat/Hit.h"

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/CombatEffects.h"
#include "game/core/RaceState.h"
#include "game/player/RiderLookup.h"

#include <cmath>

namespace dr::game {

void Hit::inspect(Inspector& in) {
  DR_FIELD(in, once);
  DR_OPERATION(in, DestroyIt);
  DR_OPERATION(in, disable);
}

void Hit::onStart() {
  once = true;
  if (SceneObject* rider = activeRiderOf(player)) player = rider;
}

void Hit::onFrame() {
  if (!player || player->destroyed() || !once) return;
  const Vec3 at = transform().position();
  const Vec3 rider = player->transform().position();
  const float d = glm::length(at - rider);
  const float dx = at.x - rider.x;
  // Boosting drops the in-line test: at 6 units away with dx 2, the prop goes only during a boost.
  if (shared::heavyBikeTurns::boostbool) {
    if (d < kBoostReach) DestroyIt();
  } else if (d < kReach && dx > -kInLine && dx < kInLine) {
    DestroyIt();
  }
}

void Hit::onCollisionEnter(const Contact& contact) {
  if (touchesPlayer(contact)) DestroyIt();
}

void Hit::onTriggerEnter(const Contact& contact) {
  if (touchesPlayer(contact)) DestroyIt();
}

void Hit::DestroyIt() {
  if (!once) return;
  // A prop that already has a body keeps it.
  if (!object().get<RigidBody>()) object().add<RigidBody>();
  callAfter("disable", kGoneAfter, [this] { disable(); });
  once = false;
}

void Hit::disable() { object().setActive(false); }

} // namespace dr::game
