/*
 * Paces the missile strikes by how far `car` has moved since the last one. onStart sets the first
 * due position or disables the component, and onFrame picks single or paired strikes from the
 * distance left, while place moves and shows a missile.
 */
#include "game/track/MissileFire.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/player/RiderController.h"

namespace dr::game {

bool MissileFire::strikesOn(int level) { return level == 15 || level == 28; }

void MissileFire::inspect(Inspector& in) {
  DR_FIELD(in, levelID);
  DR_FIELD(in, minDistance);
  DR_FIELD(in, lastPos);
  DR_FIELD(in, z);
  in.field("playerCrashed", &watch.playerCrashed);
  in.field("playerDead", &watch.playerDead);
  in.field("levelClear", &watch.levelClear);
  in.field("gameOver", &watch.gameOver);
  DR_FIELD(in, strikes);
}

void MissileFire::onStart() {
  const SettingsStore* store = engine().services().store;
  if (!strikesOn(store ? selectedLevel(*store) : 1)) {
    setEnabled(false);
    return;
  }
  minDistance = kFarSpacing;
  z = car ? car->transform().position().z : 0.0f;
  // lastPos holds the position where the next strike is due: starting at 10, the first can come at
  // 110.
  lastPos = z + static_cast<float>(kFarSpacing);
}

void MissileFire::onFrame() {
  watch.read(levelID, heavyBike, harleyBike);
  if (!raceRunning() || watch.down() || watch.over() || !car) return;

  const float left = shared::playerHealthBar::Remainingdistance;
  if (left > kPairsFrom && left < kStrikesFrom) {
    // Shortens the gap after the next strike; the one already due keeps its lastPos.
    if (left <= kCloserFrom) minDistance = kNearSpacing;
    z = car->transform().position().z;
    if (z >= lastPos) {
      place(missile1, engine().gameplayRandom().range(1.2f, 4.3f));
      lastPos = z + static_cast<float>(minDistance);
      ++strikes;
    }
  } else if (left <= kPairsFrom) {
    z = car->transform().position().z;
    // Without a finish marker this is 0, so pairs come only while z is below -30.
    const float finish = levelClearTransform ? levelClearTransform->transform().position().z : 0.0f;
    if (z >= lastPos && z + kAhead < finish) {
      Random& random = engine().gameplayRandom();
      place(missile2, random.range(1.2f, 2.7f));
      place(missile1, random.range(2.85f, 4.3f));
      lastPos = z + static_cast<float>(minDistance);
      ++strikes;
    }
  }
}

// Uses the member z, so the caller must refresh it from the car first.
void MissileFire::place(SceneObject* missile, float x) {
  if (!missile) return;
  missile->transform().setPosition({x, kHeight, z + kAhead});
  missile->setActive(true);
}

} // namespace dr::game
