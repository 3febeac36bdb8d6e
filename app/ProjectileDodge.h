#pragma once
// How the autopilot sees rockets and missiles in flight: not where they are, but where each will
// cross the bike's path and how far ahead the bike will be when it does, so that the lane
// planner steers clear of that spot as of any obstacle. Straight-line guesses, renewed every
// frame while something is in flight (a homing missile's guess follows the bike until it stops
// homing, and the planner moves off its line in time).

#include "app/LanePlanner.h"

#include <vector>

namespace dr {
class Engine;
class SceneObject;
} // namespace dr

namespace dr::app {

// Whether `o` is a rocket or missile that flies by itself (not a strike standing on the road).
bool isFlyingProjectile(const SceneObject& o);
// The projectiles in flight that will meet the bike's stretch of road, as obstacles. Returns how
// many are in flight at all.
int addProjectileThreats(Engine& engine, const SceneObject& bike, std::vector<Obstacle>& out);

} // namespace dr::app
