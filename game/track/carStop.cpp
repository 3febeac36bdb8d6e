#include "game/track/carStop.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurns.h"
#include "game/track/RoadPlayer.h"
#include "game/track/isMove.h"
#include "game/track/oppositeCar.h"

namespace dr::game {

namespace {

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

} // namespace

void carStop::inspect(Inspector& in) {
  DR_FIELD(in, levelID);
  DR_FIELD(in, playerCrashed);
  DR_FIELD(in, levelClear);
  DR_FIELD(in, shouldStop);
  DR_FIELD(in, twoCars);
  DR_FIELD(in, playAudioOnce);
  DR_FIELD(in, stopOnce);
  DR_FIELD(in, brakes);
  DR_OPERATION(in, setValue);
}

SceneObject* carStop::rider() const { return activeRiderOf(player); }

void carStop::onStart() {
  if (!script) script = object().getInParent<isMove>();
  roadPlayer(engine(), player);
  levelID = riderBikeNumber(rider());
}

void carStop::onFrame() {
  if (!player && roadPlayer(engine(), player)) levelID = riderBikeNumber(rider());
  playerCrashed = riderCrashed(rider());
  levelClear = riderLevelClear(levelID);
}

void carStop::carAudio(bool play) {
  SoundEmitter* sound = script ? script->object().get<SoundEmitter>() : nullptr;
  if (!sound) return;
  if (play)
    sound->source().resume();
  else
    sound->source().pause();
}

void carStop::brake(bool onlyOnce) {
  if (playerCrashed || levelClear || !shouldStop) return;
  if (onlyOnce && !playAudioOnce) return;
  const SettingsStore* store = engine().services().store;
  heavyBikeTurns* bike = bikeOf(player);
  if ((!store || store->getInt(keys::SoundOff) == 0) && bike && bike->audioSource)
    bike->audioSource->playOneShot(brakeSound);
  ++brakes;
  if (smoke) smoke->setActive(true);
  carAudio(false);
  if (onlyOnce) playAudioOnce = false;
  if (twoCars && smoke && script && script->transform().childCount() > 0) {
    // A second puff under the other car of the pair, made once.
    SceneObject& first = script->transform().child(0)->object();
    if (!first.child("secondSmoke")) {
      SceneObject& puff = engine().createObject("secondSmoke", &first);
      puff.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    }
  }
}

void carStop::stop(bool partner) {
  if (!stopOnce) return;
  stopOnce = false;
  const bool ahead = script && player && script->transform().position().z > player->transform().position().z;
  if (playerCrashed || levelClear) {
    if (!partner) shared::findTarget::carBrake = false;
  } else if (shouldStop && ahead) {
    if (partner) {
      if (oppositeCar* other = script->oppositeCarToMove) {
        other->translate = false;
        other->rotateTire = false;
      }
    } else {
      shared::findTarget::carBrake = true;
      carAudio(false);
      script->rotateTire = false;
    }
  } else if (!partner) {
    shared::findTarget::carBrake = false;
  }
  callAfter("setValue", kReleaseSeconds, [this] { setValue(); });
}

void carStop::setValue() {
  shared::findTarget::carBrake = false;
  carAudio(true);
}

void carStop::onTriggerEnter(const Contact& contact) {
  if (!contact.otherObject) return;
  const std::string& name = contact.otherObject->name();
  if (has(name, "oppositeCarStopper"))
    stop(true);
  else if (has(name, "carStopper"))
    stop(false);
  else if (has(name, "oppositeCarSound"))
    brake(false);
  else if (has(name, "carSound"))
    brake(true);
}

} // namespace dr::game
