/*
 * Flies one missile from the moment it appears until it meets traffic or the player. Starting it
 * aims it at the player and schedules the end of homing. Each frame it then turns while `follow`
 * holds, looks for traffic along the coming step and only then moves. The traffic check and the
 * contact callbacks both end in `bombHit`, which stops all further movement.
 */
#include "game/combat/heliMissileScript.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "game/combat/BlastEffect.h"
#include "game/combat/CombatEffects.h"
#include "game/combat/TrafficBlast.h"

namespace dr::game {

void heliMissileScript::inspect(Inspector& in) {
  DR_FIELD(in, once);
  DR_FIELD(in, bombHit);
  DR_FIELD(in, levelID);
  DR_FIELD(in, speed);
  DR_FIELD(in, follow);
  DR_FIELD(in, homedFor);
  DR_OPERATION(in, followPlayerOff);
  DR_OPERATION(in, reset);
}

AttackerStatus heliMissileScript::attackerStatus() const {
  // The hit is tested first because `follow` may still be true when the missile strikes while
  // homing.
  return {"heliMissile", bombHit ? "exploded" : follow ? "homing" : "flying", 0, 0};
}

void heliMissileScript::onStart() {
  once = true;
  bombHit = false;
  follow = true;
  bomb = engine().findWithTag("Player");
  if (bomb) transform().lookAt(aimPointOf(*bomb));
  callAfter("followPlayerOff", kFollowSeconds, [this] { followPlayerOff(); });
  levelID = storedLevelOf(engine());
  if (levelID == 28) {
    speed = kSpeed28;
    // The one-second call above needs no cancelling: `followPlayerOff` only clears a flag, so the
    // earliest call decides and a later one changes nothing.
    callAfter("followPlayerOff", kFollow28, [this] { followPlayerOff(); });
  } else if (levelID == 15) {
    speed = kSpeed15;
    callAfter("followPlayerOff", kFollow15, [this] { followPlayerOff(); });
  }
}

void heliMissileScript::onFrame() {
  if (bombHit) return;
  if (follow && bomb && !bomb->destroyed()) {
    transform().lookAt(aimPointOf(*bomb));
    homedFor += engine().time().delta();
  }
  // The look ahead covers exactly this frame's travel, so a fast missile cannot jump past a car
  // between frames: at 15 units per second and a 0.02 s frame, that is 0.3 units.
  const float step = speed * engine().time().delta();
  if (const auto h = trafficAhead(engine(), transform().position(), transform().forward(), step)) {
    transform().setPosition(h->point);
    blastTraffic(engine(), *h->object, h->point);
    bombHit = true;
    if (Transform* body = transform().child(0)) body->object().setActive(false);
    if (auto* box = object().get<Collider>()) box->setEnabled(false);
    return;
  }
  transform().translate({0.0f, 0.0f, step}, Space::Self);
}

void heliMissileScript::followPlayerOff() { follow = false; }

void heliMissileScript::hitPlayer() {
  bombHit = true;
  if (explosion) {
    explosion->transform().setParent(nullptr, true);
    explosion->object().setActive(true);
    explosion->play();
  }
  if (Transform* body = transform().child(0)) body->object().setActive(false);
  once = false;
}

void heliMissileScript::onCollisionEnter(const Contact& contact) {
  if (contact.otherBody && contact.otherBody->hasTag("Player")) hitPlayer();
}

void heliMissileScript::onTriggerEnter(const Contact& contact) {
  if (contact.otherBody && contact.otherBody->hasTag("Player")) hitPlayer();
}

void heliMissileScript::reset() {
  once = true;
  if (explotion) explotion->setActive(false);
  if (explosion) explosion->stop();
}

} // namespace dr::game
