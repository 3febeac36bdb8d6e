/*
 * Moves a bomb along its own axis and acts on its world height: one burst on the way down, then a
 * reset that readies it for the next strike. `once` separates the two stages.
 */
#include "game/combat/missileRocket.h"

#include "engine/anim/CameraShake.h"
#include "engine/core/Engine.h"
#include "game/combat/BlastEffect.h"
#include "game/combat/CombatEffects.h"

namespace dr::game {

void missileRocket::inspect(Inspector& in) {
  DR_FIELD(in, once);
  DR_FIELD(in, startingPosition);
  DR_FIELD(in, bursts);
  DR_OPERATION(in, reset);
}

void missileRocket::onStart() {
  // The race camera's shake unless the scene gave one.
  if (!camshakeScript)
    if (SceneObject* camera = engine().findWithTag("MainCamera")) camshakeScript = camera->get<CameraShake>();
  once = true;
  startingPosition = transform().localPosition();
}

void missileRocket::onFrame() {
  transform().translate({0.0f, 0.0f, kSpeed * engine().time().delta()}, Space::Self);
  const float y = transform().position().y;
  // While `once` is set the burst comes first, even if a long frame carries the bomb from above
  // 0.35 to below −3; the reset then follows on the next frame.
  if (y <= kBurstAt && once) {
    burst();
    shakeCamera(camshakeScript, 0.05f, 0.05f);
    once = false;
    ++bursts;
  } else if (y <= kGoneAt) {
    reset();
    (root ? *root : transform().root().object()).setActive(false);
  }
}

// A touch runs only this part, without shaking the camera or clearing `once`, so the burst near
// the ground still follows.
void missileRocket::burst() {
  if (explotion) explotion->setActive(true);
  if (explosion) explosion->play();
}

void missileRocket::reset() {
  once = true;
  transform().setLocalPosition(startingPosition);
  if (explotion) explotion->setActive(false);
  if (explosion) explosion->stop();
}

void missileRocket::onCollisionEnter(const Contact& contact) {
  if (contact.otherBody && contact.otherBody->hasTag("Player")) burst();
}

void missileRocket::onTriggerEnter(const Contact& contact) {
  if (contact.otherBody && contact.otherBody->hasTag("Player")) burst();
}

} // namespace dr::game
