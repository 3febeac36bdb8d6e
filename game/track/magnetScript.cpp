/*
 * Runs the magnet as a cycle: the player's touch disarms it through `once`, turns the pull on and
 * schedules `reset`, which ends the pull and arms it again. The object is not switched off in
 * between but jumps ahead when taken or passed, so one magnet serves the road repeatedly.
 */
#include "game/track/magnetScript.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileKeys.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurns.h"
#include "game/track/LevelController.h"
#include "game/track/ParticleBurst.h"
#include "game/track/RoadPlayer.h"

namespace dr::game {

void magnetScript::inspect(Inspector& in) {
  DR_FIELD(in, once);
  DR_FIELD(in, collections);
  DR_OPERATION(in, reset);
}

void magnetScript::onStart() {
  xAxisLanes = kPickupLanes;
  once = true;
  magnetOn = false;
  roadPlayer(engine(), player);
}

void magnetScript::onFrame() {
  if (roadPlayer(engine(), player) && transform().position().z - player->transform().position().z <= -1.0f)
    moveAhead();
}

void magnetScript::moveAhead() {
  const Vec3 p = transform().position();
  // The jump counts from the magnet's own z, not the bike's: one passed at z 50 lands at z 250.
  // Height is kept and the lane is drawn anew.
  transform().setPosition({drawPickupLane(engine().gameplayRandom()), p.y, p.z + kAhead});
}

void magnetScript::onTriggerEnter(const Contact& contact) {
  if (!contact.otherObject || contact.otherObject->tag() != "Player" || !once) return;
  if (LevelController* level = LevelController::find(engine())) playBurst(level->magnetParticles);
  moveAhead();
  // Until `reset` runs, further touches are ignored, so pulls from this magnet cannot overlap.
  once = false;
  ++collections;
  playOnBike(engine(), player, audioSound);
  callAfter("reset", kOnSeconds, [this] { reset(); });
  magnetOn = true;
  if (magnetEffect) magnetEffect->setActive(true);
}

void magnetScript::reset() {
  once = true;
  magnetOn = false;
  if (magnetEffect) magnetEffect->setActive(false);
}

RoadItemStatus magnetScript::roadStatus() const {
  RoadItemStatus s;
  s.kind = "magnet";
  s.what = "magnet";
  s.state = magnetOn ? "pulling" : once ? "armed" : "spent";
  s.collectable = once;
  s.halfWidth = 0.5f;
  s.halfLength = 0.5f;
  return s;
}

} // namespace dr::game
