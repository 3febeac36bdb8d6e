#pragma once
// How the rival riders look, as data: the two rider kinds (the fat rider on the left-hand rival,
// the tall one on the right-hand rival), each with five bike paints and five jackets worn in turn
// on every respawn, in colours no player bike or shirt uses; the three-step health bar above a
// rival; and the level-19 bat and axe. Every material is double-sided, because a rival's model is
// mirrored to kick to the other side. Nothing is made without a renderer.

#include "engine/core/Math.h"

#include <array>
#include <string>

namespace dr {
class SceneObject;
}

namespace dr::game {

inline constexpr int kRivalLookCount = 5;

// The names of the parts whose material a respawn swaps, by rider kind.
inline constexpr const char* kFatRiderMesh = "biker_fat-01";
inline constexpr const char* kFatBikeMesh = "bike_body";
inline constexpr const char* kTallRiderMesh = "biker-v3";
inline constexpr const char* kTallBikeMesh = "bike_crb";

// Material names of the looks, index = costume.
const std::array<std::string, kRivalLookCount>& rivalBikeLooks(bool tall);
const std::array<std::string, kRivalLookCount>& rivalRiderLooks(bool tall);

// Health bar materials: full (3 points left), 2, 1, knocked out.
inline constexpr const char* kHealthFull = "healthFull";
inline constexpr const char* kHealthTwo = "healthTwo";
inline constexpr const char* kHealthOne = "healthOne";
inline constexpr const char* kHealthNone = "healthNone";

// Where things sit on a rival's model (model space: x toward the side it kicks, y up from the
// model's origin, which rides `kModelHeight` above the rival's root).
inline constexpr float kModelHeight = 0.3f;
inline constexpr Vec3 kLegAt{0.14f, 0.2f, 0.1f}; // the hip: the foot reaches 0.18 further
inline constexpr Vec3 kHandAt{0.3f, 0.85f, 0.2f};
inline constexpr Vec3 kWeaponTipAt{0.45f, 0.75f, 0.3f}; // the bat's and the axe's ray origins
inline constexpr Vec3 kRiderBodyAt{0.0f, 0.55f, -0.05f};

// Builds the rider and bike meshes under `model`: the rider "riderBody" at kRiderBodyAt, whose part
// kFatRiderMesh / kTallRiderMesh wears look 0, the bike part kFatBikeMesh / kTallBikeMesh wearing
// look 0, the kicking leg "kickLeg" and the wheels "WheelFL" and "WheelRL".
void addRivalModelParts(SceneObject& model, bool tall);
// Only the rider, under `body` (the armed rider of level 19 uses it too).
void addRivalRiderParts(SceneObject& body, bool tall);
// The bar's quad, facing the chase camera, showing kHealthFull.
void addRivalHealthBar(SceneObject& bar);
// A bat ("bat") or an axe ("axe") prop under `holder`.
void addRivalWeaponProp(SceneObject& holder, const char* weapon);

// Puts a look, health or prop material on the part's own renderer; harmless without one.
void dressRivalPart(SceneObject* part, const std::string& material);

} // namespace dr::game
