// weaponAI's shots: the lane bands, the mission targets (gangsters, the jeep, the target cars), the
// two close rivals, the destruction of a target car by a gun and the out-of-range warning.
#include "game/combat/weaponAI.h"

#include "engine/anim/CameraShake.h"
#include "engine/core/Engine.h"
#include "game/combat/CarWreck.h"
#include "game/content/LevelTable.h"

#include <limits>

namespace dr::game {

namespace {

// Band A (0) x ≥ lane1, B (1) lane2 … lane1, C (2) lane3 … lane2, D (3) x < lane3.
int band(float x, float lane1, float lane2, float lane3) {
  if (x >= lane1) return 0;
  if (x >= lane2) return 1;
  if (x >= lane3) return 2;
  return 3;
}

// A target's component: on the tagged object, above it or below it.
template <class Port> Port* portOf(SceneObject& target) {
  if (Port* p = target.getInParent<Port>()) return p;
  return target.getInChildren<Port>(true);
}

} // namespace

bool weaponAI::shareBand(float a, float b) const {
  return band(a, lane1, lane2, lane3) == band(b, lane1, lane2, lane3);
}

SceneObject* weaponAI::nearestAhead(const char* tag) const {
  const Vec3 me = transform().position();
  SceneObject* best = nullptr;
  float bestD2 = std::numeric_limits<float>::max();
  for (SceneObject* o : engine().findAllWithTag(tag)) {
    if (!o->activeInHierarchy()) continue;
    const Vec3 at = o->transform().position();
    if (at.z <= me.z) continue;
    // A destroyed car stays on the road as its wreck: it is no target any more.
    if (std::string_view(tag) == "newLevelHurdle" && carOf(o).wrecked()) continue;
    const Vec3 d = at - me;
    const float d2 = glm::dot(d, d);
    if (d2 < bestD2) bestD2 = d2, best = o;
  }
  return best;
}

void weaponAI::shotTest(const std::string& name, float range) {
  hitMissionTarget(name, range);
  rivalShot(leftBike, name, range, lane3, true);
  rivalShot(rightBike, name, range, lane1, false);
}

void weaponAI::hitMissionTarget(const std::string& name, float range) {
  const bool gangsters = weapons::isGangsterLevel(levelID);
  const bool jeep = levels::isJeepLevel(levelID);
  const bool cars = levels::isCarHuntLevel(levelID);
  if (!gangsters && !jeep && !cars) return;
  if (gangsters) target_obj = nearestAhead("Gangster");
  if (cars) target_obj = nearestAhead("newLevelHurdle");
  // Looked up at each shot: the jeep may have left the road since the race began.
  if (jeep) target_obj = engine().findWithTag("jeep");
  if (!target_obj) {
    // Nothing left to aim at: the same word as a target too far off.
    if (cars) stopAllRoutines(), startRoutine(outofRangeWarning());
    return;
  }
  // A gangster is measured from its parent, the whole figure.
  const SceneObject* from = gangsters && target_obj->parent() ? target_obj->parent() : target_obj;
  const Vec3 me = transform().position();
  dist = glm::length(from->transform().position() - me);
  const float targetX = target_obj->transform().position().x;
  if (dist > weapons::kTargetNearest && dist <= range && shareBand(targetX, me.x)) {
    if (gangsters) {
      if (auto* g = portOf<GangsterTarget>(*target_obj)) {
        g->gangsterDeath();
        ++shotHits;
      }
      if (mainCamera) mainCamera->oppoCrashCam();
    } else if (jeep) {
      if (auto* j = portOf<JeepTarget>(*target_obj)) {
        j->onFire();
        ++shotHits;
      }
    } else {
      explodeCar(target_obj, name);
    }
  } else if (dist > range) {
    stopAllRoutines(), startRoutine(outofRangeWarning());
  }
}

void weaponAI::rivalShot(SceneObject* rival, const std::string& name, float range, float boundary,
                         bool leftSide) {
  if (!rival || !rival->activeInHierarchy()) return;
  const Vec3 me = transform().position();
  const Vec3 at = rival->transform().position();
  const float ahead = at.z - me.z;
  if (ahead < weapons::kRivalNearest || ahead > range + weapons::kRivalBeyondRange) return;
  // The left rival is shot while both ride on one side of lane3, the right one of lane1.
  const bool sameSide =
      leftSide ? (at.x >= boundary) == (me.x >= boundary) : (at.x <= boundary) == (me.x <= boundary);
  if (!sameSide) return;
  if (auto* crash = rival->get<RivalCrash>()) {
    crash->opponentAttacked(name);
    ++shotHits;
  }
}

void weaponAI::explodeCar(SceneObject* car, const std::string& weaponName) {
  const CarParts parts = carOf(car);
  if (!parts.root) return;
  const bool gun = weaponName == "pistol" || weaponName == "shotgun";
  if (gun && parts.car) parts.car->addCarHits(kGunHitsOnCar);
  // Without its traffic component a car counts only the gun's hit.
  const int hits = parts.car ? parts.car->carHits() : gun ? kGunHitsOnCar : 0;
  if (hits >= kGunHitsOnCar && !parts.wrecked()) {
    wreckCar(parts);
    ++carsDestroyed;
    ++shotHits;
    playOnBike(explosionSound);
    if (cameraShakeScript) cameraShakeScript->shake(kCarShakeAmount, kCarShakeSeconds);
  }
  if (hits < kGunHitsOnCar) playOnBike(carHitSound);
}

Routine weaponAI::outofRangeWarning() {
  outOfRange = true;
  co_await WaitGameSeconds{kWarningSeconds};
  outOfRange = false;
}

} // namespace dr::game
