/*
 * Reads the player's condition from the race's shared flags and the rider controllers, and holds
 * small helpers for aiming at the player and for effects. PlayerWatch::read() takes a snapshot, so
 * down() and over() are only as fresh as the last call; the level ID picks which rider's flags are
 * copied. The free functions keep no state of their own.
 */
#include "game/combat/PlayerWatch.h"

#include "engine/anim/CameraShake.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/player/RiderController.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurns.h"

namespace dr::game {

void PlayerWatch::read(int levelID, const RiderController* heavyBike, const RiderController* harleyBike) {
  if (levelID == 2) {
    playerCrashed = heavyBike && heavyBike->crash;
    levelClear = shared::heavyBikeTurnControls::levelClear;
    gameOver = shared::heavyBikeTurnControls::timeover;
  } else if (levelID == 3) {
    playerCrashed = harleyBike && harleyBike->crash;
    levelClear = shared::turnLevelcontrols::levelClear;
    gameOver = shared::turnLevelcontrols::timeover;
  } else {
    return;
  }
  // Both bikes share this flag; for other IDs the early return above leaves it untouched as well.
  playerDead = shared::heavyBikeTurns::isdead;
}

int watchedLevelID() { return shared::bikeSelection::bikeCount == 2 ? 3 : 2; }

bool raceRunning() {
  return shared::handleArrow::start && shared::endlessmodeGraphics::gameMode == GameMode::Idle;
}

int storedLevelOf(Engine& engine) {
  const SettingsStore* store = engine.services().store;
  return store ? selectedLevel(*store) : 1;
}

void playEffect(Engine& engine, SceneObject* on, const std::string& clip) {
  const SettingsStore* store = engine.services().store;
  // Only a stored 1 mutes; without a store the sound plays.
  if (!on || (store && store->getInt(keys::SoundOff) == 1)) return;
  if (SoundEmitter* sound = on->get<SoundEmitter>()) sound->playOneShot(clip);
}

void shakeCamera(CameraShake* shake, float amount, float seconds) {
  if (shake) shake->shake(amount, seconds);
}

Vec3 aimPointOf(const SceneObject& bike) {
  const Transform& t = bike.transform();
  // The box centre is in the bike's local space, so it is moved into the world first; a bike
  // without a box gives its own position.
  if (const BoxCollider* box = bike.get<BoxCollider>()) return t.transformPoint(box->center());
  return t.position();
}

RiderController* riderControllerOf(SceneObject* bike, bool harley) {
  const heavyBikeTurns* b = bikeOf(bike);
  SceneObject* rig = b ? (harley ? b->fatguy : b->tallguy) : nullptr;
  return rig ? rig->get<RiderController>() : nullptr;
}

} // namespace dr::game
