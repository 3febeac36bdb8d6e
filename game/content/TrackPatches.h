#pragma once
// The five track patches "1-ADataLoad/AllPatches0" … "4": what place each one is, how far and how
// wide its road runs, its light, its colours, and what stands beside the road. Every z here is a
// world z (the race's); the patch builder subtracts the z the level set-up places the patch at.
// Models are named from TrackVisuals.h, materials from TrackMaterials.cpp.

#include "engine/core/Math.h"
#include "engine/render/Lighting.h"

#include <vector>

namespace dr::game::patches {

inline constexpr float kRoadCentreX = 2.85f;   // the finish marker's x
inline constexpr float kRoadStartZ = -1012.0f; // one ground piece before the start line
inline constexpr float kGroundPiece = 112.0f;  // length of one road piece (whole dash patterns)
// The drivable ground: wider than any road, so riders parked beside it (x −5, 9) stay up.
inline constexpr float kDrivableMinX = -12.0f;
inline constexpr float kDrivableMaxX = 18.0f;
// The player's lane limits, and the narrow road's edges where rivals ride.
inline constexpr float kLaneMinX = 1.15f;
inline constexpr float kLaneMaxX = 4.5f;
inline constexpr float kNarrowMinX = 0.95f;
inline constexpr float kNarrowMaxX = 4.75f;

// A kind of prop scattered along the whole road.
struct PropRule {
  const char* model;
  float every;       // units along the road from one to the next, on each side it stands on
  float nearX, farX; // lateral distance from the road centre
  int side;          // −1 left only, 1 right only, 0 both sides
  float minScale, maxScale;
  float jitter; // random shift along the road, units
  bool turn;    // a random turn about the vertical axis
};

// One thing placed by hand.
struct Landmark {
  const char* model;
  Vec3 at;     // world position
  float yaw;   // degrees
  float scale; // uniform
};

struct RoadLook {
  float width; // asphalt, units
  int lanes;   // dashed lines between lanes: lanes − 1
  Vec4 asphalt, paint, kerbA, kerbB;
};

// The flyover ramps a patch shuffles along its road (rampManagment): the scene-set z before the
// first ramp slot, and each ramp's lane (x).
struct RampSlots {
  float startZ = 0.0f;
  std::vector<float> x; // empty: the patch has no ramp shuffler
};

// A crossing car group waiting beside a crossroads, by name (the crossing rules read it: "heavybike",
// a name with "Low", any other) and where it waits.
struct CrossingCar {
  const char* name;
  float x;              // beside the road
  float yaw;            // degrees; facing across the road
  bool partner = false; // a partner car crosses from the far side with it
};

struct TrackPatch {
  int index;
  const char* name;  // the place, for the README and the dump
  const char* about; // one line on what makes it its own place
  float roadEndZ;    // the road runs from kRoadStartZ to here (past every finish that uses it)
  bool narrow;       // the narrow road (rivals ride its edges)
  RoadLook road;
  const char* ground; // material of the ground around the road; nullptr: open water below
  float groundY;      // height of that ground (the bridge's water lies far below)
  Lighting light;
  std::vector<PropRule> props;
  std::vector<Landmark> landmarks;
  bool crossroads;                   // streets cross the road at the crossroads slots (the town)
  std::vector<CrossingCar> crossing; // shuffled onto the crossroads (chowkTrafficManagement)
  RampSlots ramps;
  bool bridgeDeck; // the road is a bridge: deck, railings, piers
};

// The patch of that index (0..4; others read as the nearest one).
const TrackPatch& patch(int index);
// The z the level set-up places a patch at: −69 for patch 0, −45 for patch 2, 0 for the others.
float placedZ(int index);

// The sixteen crossroads of the town, where crossing traffic waits (world z).
const std::vector<float>& crossroadsSlots();

} // namespace dr::game::patches
