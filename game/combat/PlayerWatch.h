#pragma once
// What the attackers read of the player before they act: whether the rider of the watched bike
// has crashed, is dead, has cleared the level or run out of time. `levelID` 2 watches the
// heavy-bike rider's flags, 3 the Harley rider's; any other value leaves the state as it was.
// A rider controller that is missing reads as not crashed. Also the few things every attacker
// does to the player: a sound on the bike (only while "SoundOff" is 0) and a camera shake.

#include "engine/core/Math.h"

#include <string>

namespace dr {
class CameraShake;
class Engine;
class SceneObject;
} // namespace dr

namespace dr::game {

class RiderController;

struct PlayerWatch {
  bool playerCrashed = false;
  bool playerDead = false;
  bool levelClear = false;
  bool gameOver = false; // the level's time is over

  // Copies the watched rider's flags.
  void read(int levelID, const RiderController* heavyBike, const RiderController* harleyBike);
  bool down() const { return playerCrashed || playerDead; }
  bool over() const { return levelClear || gameOver; }
};

// 3 when the garage's bike is the Harley (bikeCount 2), else 2.
int watchedLevelID();
// Whether the race runs (`handleArrow.start`) and its state is "Idle".
bool raceRunning();
// The level stored under "levels" (1 without a store).
int storedLevelOf(Engine& engine);
// Plays `clip` once on the object's sound emitter, unless sound effects are off or it has none.
void playEffect(Engine& engine, SceneObject* on, const std::string& clip);
// Starts a shake of `amount` units for `seconds`; nothing without a shake.
void shakeCamera(CameraShake* shake, float amount, float seconds);
// Where a shot at the bike aims: the middle of its body (its box collider's centre), not the
// point between its wheels on the road.
Vec3 aimPointOf(const SceneObject& bike);
// The rider controller on the bike's heavy-bike (`harley` false) or Harley rig, or null.
RiderController* riderControllerOf(SceneObject* bike, bool harley);

} // namespace dr::game
