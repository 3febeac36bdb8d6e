/*
 * Fires rockets through a chain of named delayed calls: each Shoot decides whether to launch and
 * books its own successor, so a path that books nothing ends the chain. revive only raises a flag;
 * the next Shoot sees it and books reviveOff instead, which lowers the flag and starts the chain
 * again.
 */
#include "game/combat/Rocketshoot.h"

#include "engine/core/Engine.h"
#include "game/core/RacePorts.h"

namespace dr::game {

void Rocketshoot::inspect(Inspector& in) {
  DR_FIELD(in, levelID);
  DR_FIELD(in, fired);
  in.field("playerCrashed", &watch.playerCrashed);
  in.field("playerDead", &watch.playerDead);
  in.field("levelClear", &watch.levelClear);
  in.field("gameOver", &watch.gameOver);
  DR_OPERATION(in, Shoot);
  DR_OPERATION(in, revive);
  DR_OPERATION(in, reviveOff);
}

// The nearer limit is tested first, so 600 left gives 2 and 1200 gives 4. Above 1500 the current
// range comes back unchanged: an interval already cut to 4 stays 4.
float Rocketshoot::rangeFor(float left, float range) {
  if (left <= kNearFrom) return kNearRange;
  if (left <= kMidFrom) return kMidRange;
  return range;
}

void Rocketshoot::onCreate() { shootRange = kStartRange; }

void Rocketshoot::onStart() {
  levelID = watchedLevelID();
  callAfter("Shoot", kFirstShot, [this] { Shoot(); });
}

void Rocketshoot::Shoot() {
  if (bike) transform().lookAt(aimPointOf(*bike));
  if (jeepRevive) {
    cancelCall("Shoot");
    callAfter("reviveOff", kReviveHold, [this] { reviveOff(); });
    return;
  }
  shootRange = rangeFor(shared::playerHealthBar::Remainingdistance, shootRange);
  watch.read(levelID, heavyBike, harleyBike);
  if (raceRunning()) {
    // A launcher whose jeep is off the road (another level's, or wrecked) fires nothing.
    const bool jeepWhole = jeep && jeep->jeepHealth() > 0 && object().activeInHierarchy();
    if (!watch.down() && !watch.over() && jeepWhole) {
      playEffect(engine(), bike, missileFireSound);
      // Counted only when a rocket was really made.
      if (engine().instantiate(rocket, transform().position() - Vec3(0.0f, kDrop, 0.0f),
                               transform().rotation()))
        ++fired;
    }
    callAfter("Shoot", shootRange, [this] { Shoot(); });
  }
  // While the race runs, a call at shootRange has just been booked above; it is cancelled so that
  // only the later one remains. A downed player keeps the chain going even when the race is not
  // running.
  if (watch.down()) {
    cancelCall("Shoot");
    callAfter("Shoot", kAfterCrash, [this] { Shoot(); });
  }
}

void Rocketshoot::revive() { jeepRevive = true; }

void Rocketshoot::reviveOff() {
  jeepRevive = false;
  callAfter("Shoot", kAfterRevive, [this] { Shoot(); });
}

} // namespace dr::game
