/*
 * Describes the five places a race can run through as plain data, and hands them out by reference.
 * The table is built on the first call of patch() and stays unchanged after that, so a returned
 * patch can be kept. Patch 0 takes its light from desertLighting(), while the other four get
 * theirs from light(). Where a patch is set down and where the town's streets cross are kept
 * outside the table, in placedZ() and crossroadsSlots(), and must be kept in step with it by hand.
 */
#include "game/content/TrackPatches.h"

#include "game/content/RaceVisuals.h"

#include <algorithm>
#include <array>

namespace dr::game::patches {

namespace {

// Fills a Lighting by position, so that a table row can hold it in a few lines. Several
// neighbouring arguments share a type, so two swapped colours still compile. The direction is
// stored as given, without being normalised, and its y is negative in the four rows here: it
// points down from the sun. Fields not set here keep Lighting's defaults.
Lighting light(Vec3 sunDirection, Vec3 sunColour, float sunIntensity, Vec3 ambientSky, Vec3 ambientGround,
               Vec3 fogColour, float fogStart, float fogEnd, Vec3 skyTop) {
  Lighting l;
  l.sunDirection = sunDirection;
  l.sunColour = sunColour;
  l.sunIntensity = sunIntensity;
  l.ambientSky = ambientSky;
  l.ambientGround = ambientGround;
  l.fogColour = fogColour;
  l.fogStart = fogStart;
  l.fogEnd = fogEnd;
  l.skyTop = skyTop;
  l.skyHorizon = fogColour; // the far road melts into the sky
  return l;
}

// Shared by patches 0, 2 and 3. The canyon and the highway have their own yellower paint.
constexpr Vec4 kWhitePaint{0.95f, 0.95f, 0.90f, 1.0f};

// clang-format off
const std::array<TrackPatch, 5>& table() {
  // A row's place in the array must equal its index field, because patch() looks up by place. Some
  // spacings are tied to model lengths in TrackVisuals.cpp: railings stand every 12 units and are
  // 12 long, medians and guard rails 24, the opposite road 112. These rows have no jitter and a
  // scale of 1, as either would open gaps or overlaps. The ramps' x values, 1.8 to 3.9, lie within
  // the player's lane limits of 1.15 and 4.5.
  static const std::array<TrackPatch, 5> patches{{
      {0, "open desert",
       "Golden sand to the horizon, cacti and boulders by the road, flat-topped mesas far off, wind pumps turning.",
       500.0f, false,
       {7.0f, 2, {0.30f, 0.30f, 0.32f, 1}, kWhitePaint, {0.80f, 0.12f, 0.10f, 1}, {0.95f, 0.95f, 0.95f, 1}},
       "groundDesert", -0.02f,
       desertLighting(),
       {
           // model          every  near  far  side scale       jitter turn
           {"cactus",          9.0f,  7.0f, 60.0f, 0, 0.8f, 1.6f, 6.0f, true},
           {"rock",           22.0f,  6.0f, 70.0f, 0, 0.7f, 1.8f, 10.0f, true},
           {"telegraphPole",  45.0f,  7.5f,  7.5f, 1, 1.0f, 1.0f, 0.0f, false},
           {"mesa",          140.0f, 170.0f, 320.0f, 0, 1.0f, 2.2f, 60.0f, true},
       },
       {
           {"windmill", {-26.0f, 0.0f, -650.0f}, 20.0f, 1.0f},
           {"windmill", {32.0f, 0.0f, -180.0f}, -35.0f, 1.2f},
           {"windmill", {-38.0f, 0.0f, 240.0f}, 10.0f, 0.9f},
       },
       false, {}, {}, false},

      {1, "canyon",
       "A narrow road between towering red rock walls, rock arches across it, vultures circling, flyover ramps.",
       950.0f, true,
       {5.0f, 2, {0.40f, 0.33f, 0.29f, 1}, {0.95f, 0.80f, 0.25f, 1}, {0.15f, 0.12f, 0.10f, 1}, {0.95f, 0.80f, 0.25f, 1}},
       "groundCanyon", -0.02f,
       light({0.25f, -0.85f, 0.45f}, {1.0f, 0.88f, 0.72f}, 1.0f, {0.60f, 0.52f, 0.50f}, {0.50f, 0.30f, 0.18f},
             {0.92f, 0.70f, 0.54f}, 60.0f, 400.0f, {0.36f, 0.56f, 0.84f}),
       {
           {"canyonWall",     14.0f, 10.5f, 12.5f, 0, 0.8f, 1.6f, 3.0f, false},
           {"boulder",        26.0f,  5.2f,  7.0f, 0, 0.6f, 1.3f, 8.0f, true},
           {"deadTree",       60.0f,  5.5f,  7.5f, 0, 0.8f, 1.3f, 20.0f, true},
           {"plateau",       180.0f, 140.0f, 260.0f, 0, 1.0f, 2.0f, 60.0f, true},
       },
       {
           {"rockArch", {kRoadCentreX, 0.0f, -520.0f}, 0.0f, 1.0f},
           {"rockArch", {kRoadCentreX, 0.0f, 120.0f}, 0.0f, 1.1f},
           {"rockArch", {kRoadCentreX, 0.0f, 640.0f}, 0.0f, 0.95f},
           {"vultureSpawner", {-20.0f, 0.0f, -300.0f}, 0.0f, 1.0f},
           {"vultureSpawner", {25.0f, 0.0f, 350.0f}, 0.0f, 1.0f},
       },
       false, {},
       // The first slots lie behind the start line: of the ramps shuffled there, only some appear.
       {-4500.0f, {2.1f, 3.6f, 2.85f, 1.8f, 3.9f, 2.4f}},
       false},

      {2, "town with crossroads",
       "Painted houses and shops on pavements, street lamps and trees, a street crossing the road every hundred units.",
       750.0f, false,
       {7.0f, 2, {0.24f, 0.24f, 0.26f, 1}, kWhitePaint, {0.70f, 0.70f, 0.72f, 1}, {0.85f, 0.85f, 0.86f, 1}},
       "groundTown", -0.02f,
       light({0.4f, -0.85f, 0.3f}, {1.0f, 0.97f, 0.90f}, 0.9f, {0.50f, 0.55f, 0.65f}, {0.35f, 0.35f, 0.33f},
             {0.78f, 0.84f, 0.90f}, 70.0f, 420.0f, {0.22f, 0.48f, 0.88f}),
       {
           {"house",          13.0f, 10.0f, 10.8f, 0, 0.9f, 1.25f, 1.5f, false},
           {"streetLamp",     28.0f,  4.8f,  4.8f, 0, 1.0f, 1.0f, 0.0f, false},
           {"tree",           17.0f,  6.6f,  7.0f, 0, 0.8f, 1.3f, 4.0f, true},
           {"apartments",     24.0f, 24.0f, 34.0f, 0, 0.9f, 1.4f, 4.0f, false},
           {"apartments",     45.0f, 60.0f, 150.0f, 0, 1.2f, 2.4f, 15.0f, false},
       },
       {
           {"waterTower", {-42.0f, 0.0f, -330.0f}, 0.0f, 1.0f},
           {"church", {38.0f, 0.0f, 80.0f}, -90.0f, 1.0f},
           {"waterTower", {45.0f, 0.0f, 520.0f}, 0.0f, 1.1f},
       },
       true,
       {
           {"heavybike", -9.0f, 90.0f},
           {"carLow", -10.0f, 90.0f},
           {"car", 15.0f, -90.0f},
           {"heavybike", 14.5f, -90.0f},
           {"carLow", 15.5f, -90.0f},
           {"car", -9.5f, 90.0f, true},
       },
       {}, false},

      {3, "bridge over water",
       "A long bridge across a hazy bay: railings, lamp posts, cable towers, islands and sail boats on the water.",
       520.0f, false,
       {7.0f, 2, {0.36f, 0.37f, 0.40f, 1}, kWhitePaint, {0.85f, 0.85f, 0.88f, 1}, {0.25f, 0.45f, 0.85f, 1}},
       nullptr, -6.0f,
       light({-0.2f, -0.6f, 0.75f}, {0.95f, 0.95f, 1.0f}, 0.8f, {0.50f, 0.58f, 0.70f}, {0.30f, 0.38f, 0.45f},
             {0.66f, 0.76f, 0.84f}, 60.0f, 480.0f, {0.28f, 0.45f, 0.70f}),
       {
           {"railing",        12.0f,  4.1f,  4.1f, 0, 1.0f, 1.0f, 0.0f, false},
           {"bridgeLamp",     40.0f,  4.3f,  4.3f, 0, 1.0f, 1.0f, 0.0f, false},
           {"pier",           56.0f,  2.4f,  2.4f, 0, 1.0f, 1.0f, 0.0f, false},
           {"buoy",           60.0f,  9.0f, 14.0f, 0, 1.0f, 1.0f, 10.0f, false},
           {"sailboat",       90.0f, 30.0f, 200.0f, 0, 0.8f, 1.6f, 40.0f, true},
           {"island",        160.0f, 120.0f, 400.0f, 0, 0.7f, 2.0f, 60.0f, true},
       },
       {
           {"bridgeTower", {kRoadCentreX, 0.0f, -700.0f}, 0.0f, 1.0f},
           {"bridgeTower", {kRoadCentreX, 0.0f, -400.0f}, 0.0f, 1.0f},
           {"bridgeTower", {kRoadCentreX, 0.0f, -100.0f}, 0.0f, 1.0f},
           {"bridgeTower", {kRoadCentreX, 0.0f, 200.0f}, 0.0f, 1.0f},
           {"bridgeTower", {kRoadCentreX, 0.0f, 500.0f}, 0.0f, 1.0f},
       },
       false, {}, {}, true},

      {4, "highway at dusk",
       "A three-lane highway under a purple evening sky: a concrete median, guard rails, lit lamps, billboards, city towers.",
       900.0f, false,
       {7.0f, 3, {0.27f, 0.27f, 0.31f, 1}, {0.98f, 0.92f, 0.62f, 1}, {0.55f, 0.55f, 0.58f, 1}, {0.30f, 0.30f, 0.33f, 1}},
       "groundHighway", -0.02f,
       light({0.35f, -0.30f, 0.85f}, {1.0f, 0.62f, 0.38f}, 0.9f, {0.45f, 0.38f, 0.58f}, {0.26f, 0.20f, 0.24f},
             {0.66f, 0.40f, 0.44f}, 50.0f, 420.0f, {0.12f, 0.09f, 0.30f}),
       {
           {"oppositeRoad",  112.0f, 9.3f,  9.3f, -1, 1.0f, 1.0f, 0.0f, false},
           {"median",         24.0f,  4.3f,  4.3f, -1, 1.0f, 1.0f, 0.0f, false},
           {"highwayLamp",    36.0f,  4.3f,  4.3f, -1, 1.0f, 1.0f, 0.0f, false},
           {"guardRail",      24.0f,  3.95f, 3.95f, 1, 1.0f, 1.0f, 0.0f, false},
           {"bush",           10.0f,  8.0f, 40.0f, 1, 0.6f, 1.4f, 5.0f, true},
           {"billboard",     180.0f, 14.0f, 18.0f, 1, 1.0f, 1.0f, 30.0f, false},
           {"skyscraper",     40.0f, 110.0f, 260.0f, 0, 0.8f, 2.2f, 15.0f, false},
       },
       {},
       false, {}, {}, false},
  }};
  return patches;
}
// clang-format on

} // namespace

// Clamps rather than fails: -3 gives the desert and 9 gives the highway, so there is always a
// patch to return.
const TrackPatch& patch(int index) {
  const auto& t = table();
  // The size becomes an int before 1 is taken off, so that the clamp compares signed numbers and a
  // negative index goes to 0.
  return t[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(t.size()) - 1))];
}

// Unlike patch(), this does not clamp to a neighbour: -1 reads as the desert there but gives 0
// here, not -69. A new patch that is not placed at 0 needs its own case.
float placedZ(int index) { return index == 0 ? -69.0f : index == 2 ? -45.0f : 0.0f; }

const std::vector<float>& crossroadsSlots() {
  // Sorted from the start of the road to its end, about 94 to 96 units apart, and all within the
  // town's road, which ends at 750. These are world values: with the town placed at -45, the slot
  // at 10.25 is at 55.25 in the patch's own space.
  static const std::vector<float> slots = {-847.21f, -753.0f, -656.95f, -561.51f, -466.42f, -370.65f,
                                           -275.9f,  -179.6f, -85.46f,  10.25f,   105.13f,  200.91f,
                                           295.45f,  390.81f, 486.07f,  581.47f};
  return slots;
}

} // namespace dr::game::patches
