/*
 * Sends crossing traffic over the road as the bike comes near. Each frame nearestAhead picks a
 * car, the car's parent is taken as the group to move, and the group's isMove script records the
 * crossing. carBrake and startmove are class-level state, so a halt set elsewhere stops the push
 * here.
 */
#include "game/track/findTarget.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileKeys.h"
#include "game/player/RiderLookup.h"
#include "game/track/isMove.h"

#include <limits>

namespace dr::game {

Vec3 findTarget::crossingStep(const std::string& groupName, float a) {
  if (groupName == "heavybike") return {a, 0.0f, 0.0f};
  if (groupName.find("Low") != std::string::npos) return {-a, 0.0f, 0.0f};
  return {0.0f, 0.0f, a};
}

void findTarget::inspect(Inspector& in) {
  DR_FIELD(in, dist);
  DR_FIELD(in, isboost);
}

void findTarget::onStart() {
  carBrake = false;
  startmove = false;
  player = activeRiderOf(&object());
}

SceneObject* findTarget::nearestAhead() const {
  const Vec3 at = transform().position();
  SceneObject* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  for (SceneObject* o : engine().findAllWithTag("chowkCar")) {
    if (!o->activeInHierarchy()) continue;
    const Vec3 p = o->transform().position();
    if (p.z <= at.z) continue;
    const Vec3 d = p - at;
    // Squared lengths sort like lengths, so no root is needed; on a tie the first one found stays.
    const float d2 = glm::dot(d, d);
    if (d2 < bestD) {
      bestD = d2;
      best = o;
    }
  }
  return best;
}

void findTarget::onFrame() {
  isboost = shared::heavyBikeTurns::boostbool;
  if (!(shared::endlessmodeGraphics::gameMode == GameMode::Idle) || !shared::handleArrow::start) return;
  SceneObject* car = nearestAhead();
  if (!car) {
    // With no car ahead the brake is released, so the next group to turn up can move.
    carBrake = false;
    return;
  }
  SceneObject* group = car->parent();
  if (!group) return;
  carScript = group->get<isMove>();
  const SettingsStore* store = engine().services().store;
  const bool soundOn = !store || store->getInt(keys::SoundOff) == 0;
  // This comes before the range check, so the nearest group's engine starts at whatever distance
  // it is.
  if (SoundEmitter* sound = group->get<SoundEmitter>(); sound && soundOn) {
    sound->setEnabled(true);
    if (!sound->source().isPlaying()) sound->source().play();
  }
  target_obj = group;
  dist = glm::length(group->transform().position() - transform().position());
  startmove = dist > 0.0f && dist <= kReach;
  if (!startmove || carBrake || !carScript) return;
  // Counts a crossing on its first pushed frame only, while rotateTire is still off.
  if (!carScript->rotateTire) ++carScript->crossings;
  carScript->rotateTire = true;
  // The negative sign is what crossingStep expects. With a physics step of 0.02 s and no boost, a
  // is −1, so a "Low" group moves +1 in x.
  const float a = -(isboost ? kBoostSpeed : kSpeed) * engine().time().fixedStep();
  group->transform().translate(crossingStep(group->name(), a));
}

} // namespace dr::game
