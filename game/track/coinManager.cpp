/*
 * Takes a coin through a cycle of waiting, collected and restored. A trigger hit collects it and
 * clears animationOnce, which bars a second payout; a delayed call then removes the collect
 * effect, and the coin's looks stay hidden until the group raises resetChild and onFrame restores
 * them. The magnet only moves the coin: payment still comes from the trigger.
 */
#include "game/track/coinManager.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/track/LevelController.h"
#include "game/track/ParticleBurst.h"
#include "game/track/RoadPlayer.h"
#include "game/track/coinsParentScript.h"

#include <algorithm>

namespace dr::game {

namespace {

void show(SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

} // namespace

float coinManager::pullShare(float frameSeconds, float ahead) {
  // Level with the point or past it, a coin would be pulled by an infinite or backward share.
  if (ahead <= 0.0f) return 1.0f;
  // The share grows as the gap closes. In a frame of 1/60 s a coin 15 ahead covers 1/15 of the way
  // and one 5 ahead a fifth; from 1 ahead the cap of 1 keeps it from overshooting.
  return std::min(1.0f, frameSeconds * kPullRate * kPullRange / ahead);
}

void coinManager::inspect(Inspector& in) {
  DR_FIELD(in, animationOnce);
  DR_FIELD(in, moveTowardMeter);
  DR_OPERATION(in, turnEffectOff);
}

void coinManager::onStart() {
  SceneObject* holder = object().parent();
  // Child 0 is taken as the effect only when the holder has a second child, since a lone child
  // would be the coin itself.
  if (!collectEffect && holder && holder->transform().childCount() > 1)
    collectEffect = &holder->transform().child(0)->object();
  if (!parentScript) parentScript = object().getInParent<coinsParentScript>();
  animationOnce = true;
  if (SoundEmitter* sound = object().get<SoundEmitter>()) {
    const SettingsStore* store = engine().services().store;
    sound->setEnabled(!store || store->getInt(keys::SoundOff) == 0);
  }
  if (!player) player = engine().findWithTag("CoinLocation");
}

void coinManager::onFrame() {
  // resetChild stays up for many frames, so this repeats and holds the coin at its holder's
  // origin, undoing an earlier magnet pull.
  if (!parentScript || !parentScript->resetChild) return;
  transform().setLocalPosition(Vec3(0.0f));
  show(itself, true);
  animationOnce = true;
  moveTowardMeter = false;
}

void coinManager::onAfterFrame() {
  if (!shared::magnetScript::magnetOn) return;
  if (!player) player = engine().findWithTag("CoinLocation");
  if (!player) return;
  const Vec3 at = transform().position();
  const Vec3 to = player->transform().position();
  // Range is judged along z alone, though the pull moves the coin on all three axes.
  const float ahead = at.z - to.z;
  if (ahead >= kPullRange) return;
  transform().setPosition(at + (to - at) * pullShare(engine().time().delta(), ahead));
}

void coinManager::onTriggerEnter(const Contact& contact) {
  if (!contact.otherObject || contact.otherObject->tag() != "Player" || !animationOnce) return;
  collect();
}

void coinManager::collect() {
  show(itself, false);
  show(collectEffect, true);
  show(coinWithParticle, false);
  // A turnEffectOff still pending from an earlier pickup would cut the new effect short.
  cancelCall("turnEffectOff");
  moveTowardMeter = true;
  if (SoundEmitter* sound = object().get<SoundEmitter>(); sound && sound->enabled())
    sound->playOneShot(coinSound);
  // The riders' score is the running wallet: a full one stays full instead of wrapping.
  shared::heavyBikeTurns::coins += 1;
  for (int* tally : {&shared::heavyBikeTurnControls::score, &shared::turnLevelcontrols::score,
                     &shared::heavyBikeTurns::coinCash, &shared::heavyBikeTurns::score})
    *tally = saturatingAdd(*tally, kCash);
  animationOnce = false;
  if (LevelController* level = LevelController::find(engine())) playBurst(level->coinsParticles);
  callAfter("turnEffectOff", kEffectSeconds, [this] { turnEffectOff(); });
}

void coinManager::turnEffectOff() {
  show(collectEffect, false);
  show(coinWithParticle, true);
}

} // namespace dr::game
