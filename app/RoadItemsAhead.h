#pragma once
// What the autopilot makes of the things that ride the road with it: the supply pickups, the magnet
// and the coins it would like to ride through (as rewards for the lane planner; on a car hunt the
// coins pay nothing, the target cars' lanes come first), and where a waking lane car will be by the time
// the bike reaches it. Reads the world only. Units: engine units, relative to the bike.

#include "app/LanePlanner.h"

#include <vector>

namespace dr {
class Engine;
}

namespace dr::app {

// Rewards a pickup, the magnet and one coin are worth to the planner (a crash costs 1000).
inline constexpr float kPickupReward = 0.6f;
inline constexpr float kMagnetReward = 0.4f;
inline constexpr float kCoinReward = 0.12f;

// Adds to `ahead` what lies between `behind` and `lookAhead` units of the bike at z `bikeZ`
// riding at `speed` units per second.
void addRoadItemsAhead(Engine& engine, float bikeZ, float speed, float lookAhead,
                       std::vector<Obstacle>& ahead);

} // namespace dr::app
