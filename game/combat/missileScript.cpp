/*
 * Carries the missile forward and ends its flight by timer or by the first car it wrecks. The
 * shared `_enabled` flag marks a new launch, and the frame step uses it up to start the timer.
 */
#include "game/combat/missileScript.h"

#include "engine/anim/CameraShake.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/combat/CarWreck.h"
#include "game/core/ProfileKeys.h"

namespace dr::game {

void missileScript::onCreate() { _enabled = false; }

void missileScript::onFrame() {
  if (_enabled) {
    // A relaunch must drop the old timer, or it would cut the new flight short.
    cancelCall("hide");
    callAfter("hide", kLifetime, [this] { hide(); });
    _enabled = false;
  }
  Transform& t = transform();
  t.setPosition(t.position() + Vec3(0.0f, 0.0f, kSpeed * engine().time().delta()));
}

void missileScript::hide() { object().setActive(false); }

void missileScript::touched(const Contact& c) {
  if (c.otherObject && c.otherObject->layer() == kTrafficLayer) explodeCar(c.otherObject);
}

void missileScript::explodeCar(SceneObject* col) {
  const CarParts car = carOf(col);
  // Several contact callbacks can report the same car; a false result here leaves the count, sound
  // and shake alone.
  if (!wreckCar(car)) return;
  ++carsDestroyed;
  const SettingsStore* store = engine().services().store;
  if (bike && !(store && store->getInt(keys::SoundOff) != 0)) bike->playOneShot(explosionSound);
  if (cameraShakeScript) cameraShakeScript->shake(kShakeAmount, kShakeSeconds);
  cancelCall("hide");
  hide();
}

void missileScript::inspect(Inspector& in) {
  DR_FIELD(in, carsDestroyed);
  DR_OPERATION(in, hide);
}

} // namespace dr::game
