#pragma once
// The player's bike as a race places it: the root "bikeParent" (tag "Player") with its rigid
// body, chassis box, `heavyBikeTurns` and audio source; below it the centre-of-mass marker "COM",
// the wheels "wheel_F" and "wheel_r", "shieldEffect", "explosion", "cameraShake", the two blob
// shadows and the rider rigs "tallguy" and "fatguy". Meshes are left to the visuals.
//
// The tuning: a 30 kg bike on two 0.3 m wheels whose motor carries it at 0.064 m/s per N·m of
// torque (185 → 89 km/h, 250 → 120 km/h, 280 → 134 km/h on the HUD, speed × 7.5) and lets it
// coast against a light drag when the torque drops (a 5 s boost at 70 costs about 10 %). Braking
// at torque + 150 stops it from cruising speed in about 4 m. Rotation about z (roll) is frozen.

#include "engine/core/PrefabLibrary.h"

namespace dr::game {

inline constexpr const char* kPlayerBikePrefab = "playerBike";

// Builds the bike at the origin; the caller places it.
SceneObject& buildPlayerBike(Engine& engine);
void registerPlayerBikePrefab(PrefabLibrary& prefabs);

} // namespace dr::game
