/*
 * Keeps the look of the track's grounds, scenery, hazards, attackers, pickups and traffic as one
 * table of named recipes. A model part carries a material name, and trackMaterial() walks the
 * table from the top until a row has that name. The names are therefore the link to the models:
 * rename a row here and the parts that use the old name no longer find it. The table is constant
 * and local to these functions' namespace, so the lookup is the one way in and callers get a
 * pointer to a row, not a copy.
 */
#include "game/content/MaterialRecipe.h"

#include <cstring>

namespace dr::game {

namespace {

// Fixes alpha at 1, for rows that give a plain colour. A row that needs another alpha writes all
// four numbers instead, as "pickupHalo" does with 0.35 and "flame" with 0.9. The rows are filled
// by position, so a row that stops after its colour, such as "wood", takes the recipe's defaults
// for the rest, and a row that sets the blend has to give the shading first. The grounds go
// further, with the texture flag and their two grain colours.
constexpr Vec4 rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// The places' colours (linear). Hazards are warm and saturated, scenery calm.
const MaterialRecipe kTrackMaterials[] = {
    // Grounds: a grainy texture, tinted white.
    {"groundDesert", rgb(1, 1, 1), Shading::Lit, Blend::Opaque, true, rgb(0.78f, 0.60f, 0.38f),
     rgb(0.93f, 0.78f, 0.52f)},
    {"groundCanyon", rgb(1, 1, 1), Shading::Lit, Blend::Opaque, true, rgb(0.52f, 0.24f, 0.13f),
     rgb(0.72f, 0.38f, 0.21f)},
    {"groundTown", rgb(1, 1, 1), Shading::Lit, Blend::Opaque, true, rgb(0.58f, 0.57f, 0.53f),
     rgb(0.72f, 0.70f, 0.65f)},
    {"groundHighway", rgb(1, 1, 1), Shading::Lit, Blend::Opaque, true, rgb(0.17f, 0.17f, 0.12f),
     rgb(0.28f, 0.26f, 0.17f)},
    {"bay", rgb(0.16f, 0.36f, 0.52f)},
    {"pond", rgb(0.18f, 0.42f, 0.62f)},
    // Desert.
    {"mesaRock", rgb(0.70f, 0.40f, 0.26f)},
    {"mesaBand", rgb(0.82f, 0.58f, 0.40f)},
    {"wood", rgb(0.42f, 0.28f, 0.16f)},
    {"steel", rgb(0.52f, 0.54f, 0.56f)},
    // Canyon.
    {"canyonRock", rgb(0.68f, 0.31f, 0.17f)},
    {"canyonBand", rgb(0.84f, 0.48f, 0.27f)},
    {"canyonDark", rgb(0.46f, 0.20f, 0.11f)},
    {"deadWood", rgb(0.30f, 0.24f, 0.20f)},
    {"feather", rgb(0.10f, 0.08f, 0.08f)},
    // Town.
    {"wallTerracotta", rgb(0.78f, 0.42f, 0.28f)},
    {"wallCream", rgb(0.92f, 0.86f, 0.70f)},
    {"wallTeal", rgb(0.25f, 0.58f, 0.58f)},
    {"wallOchre", rgb(0.86f, 0.66f, 0.26f)},
    {"roofRed", rgb(0.55f, 0.16f, 0.12f)},
    {"roofGrey", rgb(0.32f, 0.32f, 0.36f)},
    {"window", rgb(0.18f, 0.25f, 0.34f)},
    {"leaves", rgb(0.22f, 0.48f, 0.20f)},
    {"trunk", rgb(0.36f, 0.24f, 0.14f)},
    {"streetAsphalt", rgb(0.24f, 0.24f, 0.26f)},
    {"zebra", rgb(0.92f, 0.92f, 0.90f)},
    {"apartment", rgb(0.70f, 0.68f, 0.64f)},
    // Bridge.
    {"concrete", rgb(0.62f, 0.62f, 0.60f)},
    {"railBlue", rgb(0.20f, 0.36f, 0.70f)},
    {"islandGreen", rgb(0.30f, 0.42f, 0.30f)},
    {"sail", rgb(0.95f, 0.95f, 0.92f)},
    {"buoyRed", rgb(0.90f, 0.25f, 0.12f)},
    // Highway at dusk.
    {"duskConcrete", rgb(0.45f, 0.44f, 0.46f)},
    {"tower", rgb(0.16f, 0.17f, 0.24f)},
    {"litWindow", rgb(1.0f, 0.82f, 0.45f), Shading::Emissive},
    {"billboardPink", rgb(0.95f, 0.30f, 0.60f), Shading::Emissive},
    {"billboardCyan", rgb(0.20f, 0.85f, 0.95f), Shading::Emissive},
    {"streetLight", rgb(1.0f, 0.78f, 0.40f), Shading::Emissive},
    {"bushDark", rgb(0.18f, 0.22f, 0.14f)},
    // Hazards.
    {"hazardRed", rgb(0.90f, 0.12f, 0.06f)},
    {"hazardOrange", rgb(0.98f, 0.45f, 0.05f)},
    {"hazardWhite", rgb(0.95f, 0.95f, 0.92f)},
    {"hazardLight", rgb(1.0f, 0.35f, 0.05f), Shading::Emissive},
    {"mineMetal", rgb(0.25f, 0.27f, 0.24f)},
    {"scorch", rgb(0.08f, 0.07f, 0.06f)},
    {"fire", rgb(1.0f, 0.55f, 0.10f), Shading::Emissive},
    {"crateWood", rgb(0.66f, 0.46f, 0.24f)},
    {"rampDeck", rgb(0.85f, 0.55f, 0.12f)},
    {"chevron", rgb(0.10f, 0.10f, 0.10f)},
    {"missileBody", rgb(0.70f, 0.72f, 0.70f)},
    // Attackers: the helicopter, the armed jeep, rockets and their blasts.
    {"heliBody", rgb(0.26f, 0.32f, 0.20f)},
    {"heliDark", rgb(0.10f, 0.11f, 0.10f)},
    {"rotorBlade", rgb(0.08f, 0.08f, 0.08f)},
    {"jeepPaint", rgb(1.0f, 1.0f, 1.0f)},
    {"jeepTrim", rgb(0.16f, 0.16f, 0.15f)},
    {"launcherTube", rgb(0.30f, 0.33f, 0.28f)},
    {"rocketBody", rgb(0.85f, 0.85f, 0.80f)},
    {"rocketFlame", rgb(1.0f, 0.65f, 0.15f), Shading::Emissive, Blend::Additive},
    {"healthGood", rgb(0.20f, 0.85f, 0.25f), Shading::Unlit},
    {"healthLow", rgb(0.95f, 0.60f, 0.10f), Shading::Unlit},
    {"healthCritical", rgb(0.95f, 0.15f, 0.10f), Shading::Unlit},
    {"healthBack", rgb(0.05f, 0.05f, 0.05f), Shading::Unlit},
    {"hitFlash", rgb(1.0f, 0.95f, 0.75f), Shading::Emissive, Blend::Additive},
    {"blastFlash", rgb(1.0f, 0.95f, 0.80f), Shading::Emissive, Blend::Additive},
    {"blastFire", rgb(1.0f, 0.45f, 0.08f), Shading::Emissive, Blend::Additive},
    {"smoke", rgb(0.45f, 0.43f, 0.40f), Shading::Lit, Blend::Transparent},
    {"smokeDark", rgb(0.18f, 0.17f, 0.16f), Shading::Lit, Blend::Transparent},
    {"popupText", rgb(1.0f, 1.0f, 1.0f), Shading::Unlit},
    {"laserBeam", rgb(1.0f, 0.1f, 0.1f), Shading::Emissive, Blend::Additive},
    {"targetRing", rgb(1.0f, 0.15f, 0.05f), Shading::Emissive},
    {"wreck", rgb(0.12f, 0.11f, 0.10f)},
    {"gangsterShirt", rgb(0.45f, 0.10f, 0.35f)},
    {"gangsterTrousers", rgb(0.10f, 0.10f, 0.12f)},
    {"axeBlade", rgb(0.80f, 0.82f, 0.85f)},
    {"clockFace", rgb(0.25f, 0.85f, 1.0f), Shading::Unlit},
    // Pickups, coins and traffic.
    {"pickupCyan", rgb(0.25f, 0.95f, 1.0f), Shading::Emissive},
    {"pickupGreen", rgb(0.30f, 1.0f, 0.45f), Shading::Emissive},
    {"pickupWhite", rgb(0.95f, 0.98f, 1.0f), Shading::Emissive},
    {"pickupHalo", {0.30f, 0.90f, 1.0f, 0.35f}, Shading::Emissive, Blend::Additive},
    {"pickupDark", rgb(0.08f, 0.12f, 0.16f)},
    {"flame", {1.0f, 0.55f, 0.12f, 0.9f}, Shading::Emissive, Blend::Additive},
    {"coinGold", rgb(1.0f, 0.80f, 0.20f), Shading::Emissive},
    {"coinSpark", {1.0f, 0.90f, 0.45f, 0.6f}, Shading::Emissive, Blend::Additive},
    {"magnetRed", rgb(0.95f, 0.15f, 0.12f), Shading::Emissive},
    {"smoke", {0.75f, 0.74f, 0.72f, 0.45f}, Shading::Lit, Blend::Transparent},
    {"indicator", rgb(1.0f, 0.62f, 0.05f), Shading::Emissive},
    {"headlampGlow", {1.0f, 0.95f, 0.75f, 0.35f}, Shading::Emissive, Blend::Additive},
    {"busYellow", rgb(0.95f, 0.72f, 0.10f)},
    {"vanWhite", rgb(0.86f, 0.86f, 0.82f)},
    {"truckTeal", rgb(0.12f, 0.45f, 0.48f)},
    {"cargoBed", rgb(0.22f, 0.20f, 0.18f)},
};

} // namespace

// Finds a recipe by its exact name; upper and lower case count, so "Wood" does not find "wood".
// The name must be a real C string, since strcmp reads it straight away and has no answer for
// null. The result points into the table, so the caller must not free it, and it stays good while
// the program runs.
const MaterialRecipe* trackMaterial(const char* name) {
  // Rows are compared in table order and the first match ends the search, so where a name repeats
  // the earlier row decides. The cost grows with the table: an unknown name is compared with every
  // row.
  for (const MaterialRecipe& r : kTrackMaterials)
    if (std::strcmp(name, r.name) == 0) return &r;
  // Null means only that this table lacks the name; the caller has to test for it before reading
  // the recipe. An empty name also ends here, as no row has one.
  return nullptr;
}

} // namespace dr::game
