#pragma once
// The two rider rigs on the player's bike, built from unit meshes: "tallguy" (heavy bike) and
// "fatguy" (Harley). Each rig holds the rider "biker-v3" with its arms "Bone01/rightArm" and
// "Bone01/leftArm" and the side-view camera mounts "Bone01/Cube" and "Bone01/leftCube", the weapon mounts
// under "Bip01/Bip01 Pelvis/Bip01 Spine/...", the bike body ("bike_crb" or "bike_body"), the wheels "WheelFL"
// and "WheelRL", the blob shadows "shadow" and "shadowLevelClear", two nitro flames, the engine and wind
// loops and the attack ray origins. The rider's shirt and the bike's paint are materials "shirt1" … "shirt10"
// and
// "<prefix><colour>" (for example "heavyred"), each with a procedural texture.

#include <string>

namespace dr {
class ClipPlayer;
class Engine;
class PrefabLibrary;
class SceneObject;
} // namespace dr

namespace dr::game {

class RiderController;

inline constexpr const char* kRiderRagdollPrefab = "riderRagdoll";

// What a rider on a bike is made of, without the race: the rider "biker-v3" and the bike body, the
// wheels, the shadow, the nitro flames (hidden) and a ClipPlayer with the rig's clips on `rig`. The
// garage and the menu stand these; buildRiderRig adds the race's parts to one.
struct RiderModel {
  SceneObject* frontWheel = nullptr; // "WheelFL"
  SceneObject* rearWheel = nullptr;  // "WheelRL"
  SceneObject* shadow = nullptr;
  SceneObject* nitroLeft = nullptr;
  SceneObject* nitroRight = nullptr;
  ClipPlayer* clips = nullptr;
};
RiderModel buildRiderModel(SceneObject& rig, bool harley);

// Builds the rig's children below `rig` and sets the rider controller's references (clips, loops,
// flames, ray origins, texture lists). `harley` picks the Harley's body and clips.
void buildRiderRig(SceneObject& rig, RiderController& rider, bool harley);

// Puts the named materials on the rig's shirt and bike paint parts; an empty name leaves a part.
void applyRiderLooks(SceneObject* rig, const std::string& shirtMaterial, const std::string& bikeMaterial);

// Puts the shirt material on a rider skin (its "shirt" child); an unknown name is a plain material.
void dressSkin(SceneObject* skin, const std::string& shirtMaterial);

// The ragdoll: "Bip01" (a rigid body) and the two rider skins "biker-v3" and "biker_fat-01".
void registerRiderRagdollPrefab(PrefabLibrary& prefabs);

} // namespace dr::game
