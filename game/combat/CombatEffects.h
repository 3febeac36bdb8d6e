#pragma once
// The few things every attacker does to the player and the race: a sound on an object (only while
// "SoundOff" is 0), a camera shake, the stored level, and where a shot at the bike aims.

#include "engine/core/Math.h"
#include "game/player/PlayerWatch.h"

#include <string>

namespace dr {
class CameraShake;
class Engine;
class SceneObject;
} // namespace dr

namespace dr::game {

// The level stored under "levels" (1 without a store).
int storedLevelOf(Engine& engine);
// Plays `clip` once on the object's sound emitter, unless sound effects are off or it has none.
void playEffect(Engine& engine, SceneObject* on, const std::string& clip);
// Starts a shake of `amount` units for `seconds`; nothing without a shake.
void shakeCamera(CameraShake* shake, float amount, float seconds);
// Where a shot at the bike aims: the middle of its body (its box collider's centre), not the
// point between its wheels on the road.
Vec3 aimPointOf(const SceneObject& bike);

} // namespace dr::game
