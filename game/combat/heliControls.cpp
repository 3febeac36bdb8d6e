/*
 * Keeps the helicopter a fixed distance ahead of the bike, weaves it from side to side and raises
 * heliMove at intervals as a signal. Two timers drive this: rand picks the sideways drift, and
 * resetBool gives the signal or, while revive is on, holds it back. Each timer is started by
 * onFrame and sets its flag again when it fires, so at most one of each is pending.
 */
#include "game/combat/heliControls.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/combat/CombatEffects.h"
#include "game/combat/heliMissileShoot.h"
#include "game/combat/jeepControl.h"
#include "game/core/ProfileKeys.h"

namespace dr::game {

void heliControls::inspect(Inspector& in) {
  DR_FIELD(in, val);
  DR_FIELD(in, check);
  DR_FIELD(in, counter);
  DR_FIELD(in, resetOnce);
  DR_FIELD(in, signals);
  DR_FIELD(in, swallowed);
  DR_FIELD(in, hovering);
  DR_OPERATION(in, resetBool);
  DR_OPERATION(in, rand);
}

AttackerStatus heliControls::attackerStatus() const {
  const heliMissileShoot* launcher = object().get<heliMissileShoot>();
  return {"helicopter",
          revive     ? "holding fire"
          : hovering ? "hovering"
                     : "waiting",
          0, launcher ? launcher->fired : 0};
}

void heliControls::onCreate() {
  counter = 0;
  resetOnce = true;
  check = true;
  heliMove = false;
  revive = false;
  const SettingsStore* store = engine().services().store;
  if (engineSound) {
    const bool off = store && store->getInt(keys::SoundOff) == 1;
    engineSound->setEnabled(!off);
    if (!off) engineSound->source().play();
  }
  engine().time().setScale(1.0f);
}

void heliControls::onFrame() {
  // No new timer starts while the race is not running, and the sound is paused until the check
  // below resumes it.
  if (!raceRunning() || !shared::tiltControl::startTiltAfterCam) {
    hovering = false;
    if (engineSound) engineSound->source().pause();
    return;
  }
  hovering = true;
  if (engineSound && engineSound->enabled() && !engineSound->source().isPlaying())
    engineSound->source().play();
  if (playerBike) {
    const Vec3 p = transform().position();
    // Only z follows the bike; x belongs to the weave and y stays as placed.
    transform().setPosition({p.x, p.y, playerBike->transform().position().z + kAhead});
  }
  if (resetOnce) {
    callAfter("resetBool", kSignalEvery, [this] { resetBool(); });
    resetOnce = false;
  }
  if (check) {
    callAfter("rand", 1.0f, [this] { rand(); });
    check = false;
  }
  // Uses up the hit flag and skips the weave for this one frame.
  if (shared::RocketDestroy::hit) {
    shared::RocketDestroy::hit = false;
    return;
  }
  const Vec3 p = transform().position();
  // Clamped before the drift is added, so a step over the edge is corrected on the next frame.
  transform().setPosition({jeepControl::clampToRoad(p.x), p.y, p.z});
  transform().translate({val * engine().time().delta() * kWeave, 0.0f, 0.0f}, Space::Self);
}

void heliControls::rand() {
  Random& random = engine().gameplayRandom();
  // Swaps the direction each time: a val of -0.05 is followed by one from 0.02 to 0.1, and that by
  // one from -0.1 to 0.
  val = val < 0.0f ? random.range(0.02f, 0.1f) : random.range(-0.1f, 0.0f);
  check = true;
}

void heliControls::resetBool() {
  if (revive) {
    ++swallowed;
    // If kSwallowed were 3, counter would go 1, 2, 3 and the third call would end the hold. That
    // call gives no signal itself; the next one does.
    if (++counter > kSwallowed - 1) {
      revive = false;
      heliMove = false;
      counter = 0;
    }
  } else {
    heliMove = true;
    ++signals;
  }
  resetOnce = true;
}

} // namespace dr::game
