/*
 * Small helpers that accept absent services and components: a missing settings store, sound
 * emitter, shake or box collider leads to a fallback or to nothing happening.
 */
#include "game/combat/CombatEffects.h"

#include "engine/anim/CameraShake.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"

namespace dr::game {

int storedLevelOf(Engine& engine) {
  const SettingsStore* store = engine.services().store;
  return store ? selectedLevel(*store) : 1;
}

void playEffect(Engine& engine, SceneObject* on, const std::string& clip) {
  const SettingsStore* store = engine.services().store;
  // A missing store counts as sound on; only a stored 1 mutes.
  if (!on || (store && store->getInt(keys::SoundOff) == 1)) return;
  if (SoundEmitter* sound = on->get<SoundEmitter>()) sound->playOneShot(clip);
}

void shakeCamera(CameraShake* shake, float amount, float seconds) {
  if (shake) shake->shake(amount, seconds);
}

Vec3 aimPointOf(const SceneObject& bike) {
  const Transform& t = bike.transform();
  // The collider's centre is in the bike's own space, so the aim point moves and turns with the
  // bike.
  if (const BoxCollider* box = bike.get<BoxCollider>()) return t.transformPoint(box->center());
  return t.position();
}

} // namespace dr::game
