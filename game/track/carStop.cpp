/*
 * Turns a crossing car's meetings with named marks into braking and stopping. Marks arrive through
 * trigger contacts or through the position test in meetMarks, and both lead to enter, which picks
 * brake or stop by name. The latches playAudioOnce and stopOnce limit repeats. The halt itself
 * goes through the shared carBrake flag, which setValue clears after the delay.
 */
#include "game/track/carStop.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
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
  // Covers a bike that was absent at start: levelID is read again on the frame the bike is first
  // found.
  if (!player && roadPlayer(engine(), player)) levelID = riderBikeNumber(rider());
  playerCrashed = riderCrashed(rider());
  levelClear = riderLevelClear(levelID);
  // Runs last, so brake and stop judge this frame's crash and level state.
  meetMarks();
}

void carStop::carAudio(bool play) {
  // The engine sound belongs to the group's object, not to this trigger. Pausing rather than
  // stopping lets setValue resume it.
  SoundEmitter* sound = script ? script->object().get<SoundEmitter>() : nullptr;
  if (!sound) return;
  if (play)
    sound->source().resume();
  else
    sound->source().pause();
}

void carStop::brake(bool onlyOnce) {
  if (playerCrashed || levelClear || !shouldStop) return;
  // Only the car's own mark uses this latch; a partner mark can screech on each entry.
  if (onlyOnce && !playAudioOnce) return;
  playOnBike(engine(), player, brakeSound);
  ++brakes;
  if (smoke) smoke->setActive(true);
  carAudio(false);
  if (onlyOnce) playAudioOnce = false;
  if (twoCars && smoke && script && script->transform().childCount() > 0) {
    // A second puff under the other car of the pair, made once.
    SceneObject& first = script->transform().child(0)->object();
    // The lookup by name keeps repeated braking from adding more puffs.
    if (!first.child("secondSmoke")) {
      SceneObject& puff = engine().createObject("secondSmoke", &first);
      puff.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    }
  }
}

void carStop::stop(bool partner) {
  // One latch serves both kinds of stopper mark, so the first one entered uses it up.
  if (!stopOnce) return;
  stopOnce = false;
  // The car must have the greater z, so one the bike has already passed does not halt.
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
  // Scheduled in each case, even when nothing was halted, so the flag and the engine sound return
  // to their running state.
  callAfter("setValue", kReleaseSeconds, [this] { setValue(); });
}

void carStop::setValue() {
  shared::findTarget::carBrake = false;
  carAudio(true);
}

void carStop::onTriggerEnter(const Contact& contact) {
  if (contact.otherObject) enter(contact.otherObject->name());
}

void carStop::meetMarks() {
  // Marks added later start as outside, while existing entries keep their state.
  inside_.resize(marks.size(), false);
  const Vec3 at = transform().position();
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const BoxCollider* box = marks[i] ? marks[i]->get<BoxCollider>() : nullptr;
    if (!box) continue;
    // The marks stand square to the road.
    const Vec3 centre = marks[i]->transform().position() + box->center();
    const Vec3 half = 0.5f * box->size();
    // Tests a single point half a unit above the car's origin. A box of size 4, 2, 6 has halves 2,
    // 1, 3, so an offset of 2.9 along z is inside and 3.1 is not.
    const Vec3 d = glm::abs(at + Vec3(0.0f, 0.5f, 0.0f) - centre);
    const bool in = d.x <= half.x && d.y <= half.y && d.z <= half.z;
    // Only the change from outside to inside counts, so a car standing in a mark does not enter it
    // every frame.
    if (in && !inside_[i]) enter(marks[i]->name());
    inside_[i] = in;
  }
}

void carStop::enter(const std::string& name) {
  // The search is case-sensitive: "oppositeCarStopper" has a capital C and so does not contain
  // "carStopper". Names that match nothing are ignored.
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
