/*
 * Moves a rocket that is aimed once, at creation, and does not steer afterwards. Each frame runs
 * in a fixed order: the dodge test, the `hit` hold, the search for traffic on the coming stretch,
 * and only then the move. Contacts with the player come in through the collision and trigger
 * callbacks, which both end in hitPlayer.
 */
#include "game/combat/RocketDestroy.h"

#include "engine/core/Engine.h"
#include "engine/physics/RaycastHit.h"
#include "game/combat/CombatEffects.h"
#include "game/combat/TrafficBlast.h"

namespace dr::game {

void RocketDestroy::inspect(Inspector& in) { DR_FIELD(in, aimX); }

AttackerStatus RocketDestroy::attackerStatus() const { return {"rocket", hit ? "held" : "flying", 0, 0}; }

void RocketDestroy::onCreate() {
  engine().destroyAfter(object(), kLife);
  bike = engine().findWithTag("Player");
  // Without a bike the rocket keeps the rotation it was launched with, and no dodge can be paid.
  if (!bike) return;
  aimX = engine().gameplayRandom().range(-kAimSpread, kAimSpread);
  transform().lookAt(aimPointOf(*bike) + Vec3(aimX, 0.0f, 0.0f));
}

void RocketDestroy::onFrame() {
  // Tested before the `hit` hold, so a held rocket can still be dodged: rocket z 99.4 against bike
  // z 100 gives -0.6 and pays.
  if (bike && !bike->destroyed() &&
      transform().position().z - bike->transform().position().z < kDodgedBehind) {
    shared::heavyBikeTurnControls::score += kDodgePay;
    shared::turnLevelcontrols::score += kDodgePay;
    shared::heavyBikeTurns::opponentCrashedCash += kDodgePay;
    shared::heavyBikeTurns::score += kDodgePay;
    engine().destroy(object());
    return;
  }
  if (hit) return;
  const float step = kSpeed * engine().time().delta();
  // The ray is as long as this frame's move (0.24 at 0.02 s), so the rocket cannot jump over a car
  // between frames.
  if (const auto h = trafficAhead(engine(), transform().position(), transform().forward(), step)) {
    blastTraffic(engine(), *h->object, h->point);
    engine().destroy(object());
    return;
  }
  transform().translate({0.0f, 0.0f, step}, Space::Self);
}

void RocketDestroy::hitPlayer() {
  hit = true;
  engine().destroy(object());
}

void RocketDestroy::onCollisionEnter(const Contact& contact) {
  if (contact.otherBody && contact.otherBody->hasTag("Player")) hitPlayer();
}

void RocketDestroy::onTriggerEnter(const Contact& contact) {
  if (contact.otherBody && contact.otherBody->hasTag("Player")) hitPlayer();
}

} // namespace dr::game
