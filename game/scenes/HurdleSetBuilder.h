#pragma once
// Builds the race scene's hurdles and pickups: the twelve hurdle sets of game/content/HurdleSets as
// roots "hurdles0" … "hurdles11" (switched off until the level set-up picks one), and the root
// "hurdleManagement" holding the component that lays them out, the five pickup places and the two
// coin groups. Built before the level set-up, which calls it.
//
// `hurdleManagement.hurdles` are the supply pickups "hurdleManagement/pickups/boost pickup",
// ".../shield", ".../life pickup", ".../Clock" and ".../ammo" (placed by the layout); beside them
// stand ".../missile" (placed by itself) and the magnet ".../magnet";
// "hurdleManagement/coins1", "hurdleManagement/coins2" are the coin groups (switched on by it).

namespace dr {
class Engine;
class SceneObject;
} // namespace dr

namespace dr::game {

class hurdleManagement;
struct StrikeRefs;

inline constexpr const char* kPickupNames[] = {"boost pickup", "shield", "life pickup", "Clock", "ammo"};
inline constexpr const char* kMissilePickupName = "missile";

hurdleManagement& buildHurdleSets(Engine& engine, const StrikeRefs& strikes);

} // namespace dr::game
