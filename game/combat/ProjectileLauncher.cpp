/*
 * Fires single shots for a gun on the player's bike. shoot() checks and spends the ammunition
 * before any effect starts, then sets off flash, tracer, sound and shake; onFrame() afterwards
 * moves the tracer until its reach ends. The tracer's travelled distance doubles as its state, a
 * negative value meaning that none flies.
 */
#include "game/combat/ProjectileLauncher.h"

#include "engine/anim/CameraShake.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileKeys.h"

namespace dr::game {

bool ProjectileLauncher::shoot() {
  if (takesBullets_) {
    SettingsStore* store = engine().services().store;
    if (!store || store->getInt(keys::ammos) < 1) return false;
    store->setInt(keys::ammos, store->getInt(keys::ammos) - 1);
    store->save();
  }
  ++shotsFired;
  if (muzzleFlash) {
    muzzleFlash->setActive(true);
    SceneObject* flash = muzzleFlash;
    // A second shot within 0.06 s would otherwise have its flash cut short by the first one's
    // call.
    cancelCall("flashOff");
    callAfter("flashOff", kFlashSeconds, [flash] { flash->setActive(false); });
  }
  if (tracer) {
    // From the muzzle, straight down the road.
    tracerStart_ = muzzleFlash ? muzzleFlash->transform().localPosition() : Vec3(0.0f);
    // Both positions are local, so the tracer and the muzzle flash need the same parent.
    tracer->transform().setLocalPosition(tracerStart_);
    tracer->setActive(true);
    tracerTravel_ = 0.0f;
  }
  const SettingsStore* store = engine().services().store;
  if (audioSource && !shotSound.empty() && !(store && store->getInt(keys::SoundOff) != 0))
    audioSource->playOneShot(shotSound);
  if (cameraShake) cameraShake->shake(kShakeAmount, kShakeSeconds);
  return true;
}

void ProjectileLauncher::onFrame() {
  if (!tracer || tracerTravel_ < 0.0f) return;
  tracerTravel_ += kTracerSpeed * engine().time().delta();
  // At 160 units per second the 40 units last 0.25 s.
  if (tracerTravel_ >= kTracerReach) {
    tracer->setActive(false);
    tracerTravel_ = -1.0f;
    return;
  }
  tracer->transform().setLocalPosition(tracerStart_ + Vec3(0.0f, 0.0f, tracerTravel_));
}

void ProjectileLauncher::inspect(Inspector& in) {
  DR_FIELD(in, shotsFired);
  DR_OPERATION(in, shoot);
}

} // namespace dr::game
