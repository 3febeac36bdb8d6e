#pragma once
// The twelve hurdle sets (`hurdleManagement.TotalHurdles` 0 … 11) as a level designer reads them:
// what each piece is and which lane it stands in. On the shuffled levels the pieces are moved, in
// this order, to slots drawn at random along the road (keeping their x); on the pickup-layout
// levels (sets 5 and 11) they stand where `z` says. Which levels use which set: LevelTable.

#include <string_view>
#include <vector>

namespace dr::game::hurdles {

// The z before the first hurdle slot (the slots follow at the level's spacing).
inline constexpr float kFirstSlotBase = -800.0f;

enum class Piece {
  Barrier,   // road-works barrier at a road edge ("barrel"): bursts away, a wobble, when the bike comes near
  Barrel,    // oil drum in the lane ("barrel"): a wobble; knocked flying
  Hurdle,    // striped road block ("newLevelHurdle"): a crash; knocked flying
  Crates,    // stacked crates ("newLevelHurdle"): a crash; knocked flying
  Mine,      // mine ("Mine"): a crash; child 0 its crater, child 1 the mine
  SmallMine, // small mine ("smallMine"): a wobble; child 0 its crater, child 1 the mine
  LaneCar,   // a car in the lane ("car"): lane traffic, standing until traffic drives it
  Ramp,      // a flyover ramp with its entrance ("rampStart")
  Gangster,  // a gangster with an axe ("Gangster"), standing until the gangsters come to life
  TargetCar, // a car-hunt car: root "newLevelHurdle", the wreck as child 1
  Missiles,  // the two missile strikes and their pacing (`MissileFire`), hidden until placed
};

struct HurdlePiece {
  Piece kind;
  float x;        // lane, units
  float z = 0.0f; // world z, on the pickup layouts only
};

struct HurdleSet {
  const char* name;  // the set object's name
  const char* about; // what a rider meets, for the README and the dump
  bool layout;       // the pieces stand at their own z (sets 5 and 11)
  std::vector<HurdlePiece> pieces;
};

// Set 0 … 11 (others read as the nearest one).
const HurdleSet& hurdleSet(int index);

// The piece's name in the scene and the dump ("barrel", "flyoverRamp", ...).
std::string_view pieceName(Piece kind);

} // namespace dr::game::hurdles
