#pragma once
// Builds the race's attackers: the armed jeep with its launcher, health bar, hit flash and wreck
// (made on every level; its set-up keeps it only on the jeep levels), the helicopter with its
// turning rotors and launcher (levels 15 and 28 only), and the parts gangsters are made of. Also
// the prefabs they copy: "jeepRocket", "heliMissile", "gangsterRagdoll", "blastDebris" and
// "scorePopup". Looks are made only when the game draws.

#include "engine/core/Math.h"

namespace dr {
class CameraShake;
class Engine;
class PrefabLibrary;
class SceneObject;
} // namespace dr

namespace dr::game {

class RiderController;

struct AttackerRefs {
  SceneObject* bike = nullptr;
  SceneObject* finish = nullptr;
  RiderController* heavyRider = nullptr;
  RiderController* harleyRider = nullptr;
  CameraShake* shake = nullptr;
};

inline constexpr const char* kJeepRocketPrefab = "jeepRocket";
inline constexpr const char* kHeliMissilePrefab = "heliMissile";
inline constexpr const char* kGangsterRagdollPrefab = "gangsterRagdoll";
inline constexpr const char* kBlastDebrisPrefab = "blastDebris";
inline constexpr const char* kScorePopupPrefab = "scorePopup";

void registerAttackerPrefabs(PrefabLibrary& prefabs);
// Debris and ragdolls meet the road and each other, never a rider.
void separateDebris(Engine& engine);

// The jeep, 13 ahead of `start` (the bike's start); returns its root (tagged "jeep").
SceneObject& buildJeep(Engine& engine, SceneObject& parent, Vec3 start, const AttackerRefs& refs);
// The helicopter, 30 ahead of `start` and well above the road.
SceneObject& buildHelicopter(Engine& engine, SceneObject& parent, Vec3 start, const AttackerRefs& refs);
// A bomb that falls onto the missile strike `strike` each time it is shown, bursting as it lands
// and switching the strike off once through the ground.
void addFallingBomb(Engine& engine, SceneObject& strike);
// Makes a gangster of the piece `root` whose body is `body`: its swinging arm with the axe
// ("gangsterAttack"), its clips, the gangster component and the switch-off once passed, and a
// burning drum at its side.
void makeGangster(Engine& engine, SceneObject& root, SceneObject& body, RiderController* heavyRider,
                  RiderController* harleyRider);

} // namespace dr::game
