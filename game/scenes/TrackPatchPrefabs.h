#pragma once
// The five track patches as prefabs "1-ADataLoad/AllPatches0" … "4", built from
// game/content/TrackPatches: the patch's light and sky, its drivable road (tagged "Road") and the
// road's look, the ground or the bridge deck, the roadside scenery and landmarks, the crossroads
// with their crossing traffic (`chowkTrafficManagement`), and the flyover ramps with their shuffler
// (`rampManagment`). The level set-up instantiates the level's patch. Scenery and the road's looks
// (with the turning and flying things among them: wind-pump rotors, vultures) are made only when
// the game draws; a headless race has the road, the crossing traffic and the ramps.

namespace dr {
class Engine;
class PrefabLibrary;
class SceneObject;
} // namespace dr

namespace dr::game {

inline constexpr const char* kVultureFlockPrefab = "vultureFlock";

SceneObject& buildTrackPatch(Engine& engine, int index);
void registerTrackPatches(PrefabLibrary& prefabs);

} // namespace dr::game
