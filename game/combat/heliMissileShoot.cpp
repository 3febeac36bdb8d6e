/*
 * Turns the helicopter's attack signal into a missile in three stages: the frame check takes the
 * signal, a delayed `Shoot` starts the routine, and the routine warns, waits and launches. Rider
 * state is read again after the wait, because the launch depends on how things stand then.
 */
#include "game/combat/heliMissileShoot.h"

#include "engine/core/Engine.h"
#include "game/core/RaceState.h"
#include "game/core/UIObjectHandling.h"

namespace dr::game {

void heliMissileShoot::inspect(Inspector& in) {
  DR_FIELD(in, levelID);
  DR_FIELD(in, warnings);
  DR_FIELD(in, fired);
  DR_FIELD(in, warningUp);
  in.field("playerCrashed", &watch.playerCrashed);
  in.field("playerDead", &watch.playerDead);
  DR_OPERATION(in, Shoot);
  DR_OPERATION(in, revive);
  DR_OPERATION(in, Target);
}

void heliMissileShoot::onStart() { levelID = watchedLevelID(); }

void heliMissileShoot::onFrame() {
  if (!raceRunning()) return;
  if (shared::heliControls::heliMove) {
    // Clearing the shared flag makes one signal give one shot. A signal raised while the race is
    // halted stays set and is taken once it runs.
    shared::heliControls::heliMove = false;
    callAfter("Shoot", kShootDelay, [this] { Shoot(); });
  }
}

void heliMissileShoot::Shoot() {
  watch.read(levelID, heavyBike, harleyBike);
  startRoutine(ShootAfterWarning());
}

Routine heliMissileShoot::ShootAfterWarning() {
  showWarning(true);
  playEffect(engine(), bike, warningSound);
  ++warnings;
  co_await WaitRealSeconds{kWarningSeconds};
  showWarning(false);
  // The player may have gone down during the warning: read again before firing.
  watch.read(levelID, heavyBike, harleyBike);
  // The distance test is strict: exactly 20 left holds the missile back, 20.5 lets it go.
  if (raceRunning() && !watch.down() && !watch.over() &&
      shared::playerHealthBar::Remainingdistance > kLastUnits) {
    if (engine().instantiate(rocket1, transform().position() - Vec3(0.0f, kDrop, 0.0f),
                             transform().rotation()))
      ++fired;
  }
}

void heliMissileShoot::revive() {
  // This drops only a signal not yet taken; a shot already counting down still goes on.
  shared::heliControls::heliMove = false;
  shared::heliControls::revive = true;
}

void heliMissileShoot::Target() {
  targetPos = {engine().gameplayRandom().range(1.2f, 4.5f), 0.139f, transform().position().z - 130.0f};
  if (!target.empty() && engine().prefabs().has(target))
    engine().instantiate(target, targetPos, transform().rotation());
}

void heliMissileShoot::showWarning(bool on) {
  warningUp = on;
  if (UIObjectHandling* ui = UIObjectHandling::find(engine()))
    if (ui->warningImg) ui->warningImg->setActive(on);
}

} // namespace dr::game
