#pragma once
// Builds the race scene's hurdles and pickups: the twelve hurdle sets of game/content/HurdleSets
// (switched off until the level set-up picks one), the five pickup places, the two coin groups and
// the `hurdleManagement` that lays them out. Built before the level set-up, which calls it.
//
// Hooks for the pickups issue: `hurdleManagement.hurdles` are the objects "pickups/boost pickup",
// "pickups/shield", "pickups/life pickup", "pickups/Clock" and "pickups/ammo" (placed, empty: the
// pickup components and looks go on them), and "coins1", "coins2" are the coin groups' holders.

namespace dr {
class Engine;
class SceneObject;
} // namespace dr

namespace dr::game {

class hurdleManagement;
struct StrikeRefs;

inline constexpr const char* kPickupNames[] = {"boost pickup", "shield", "life pickup", "Clock", "ammo"};

hurdleManagement& buildHurdleSets(Engine& engine, const StrikeRefs& strikes);

} // namespace dr::game
