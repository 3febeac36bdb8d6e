/*
 * Holds the hurdle layouts as one constant table and hands out its rows by index, along with a
 * scene name for each kind of piece. The table is built on the first request and not changed
 * afterwards, so the references given out stay valid while the program runs. Placing the pieces is
 * left to the caller, who reads a row's layout flag to know whether the z values count.
 */
#include "game/content/HurdleSets.h"

#include <algorithm>
#include <array>

namespace dr::game::hurdles {

namespace {

using P = Piece;

// Road-works barriers stand just off either edge; they close the lanes within 3 units of them.
constexpr float kLeftEdge = 0.3f;
constexpr float kRightEdge = 5.4f;

// clang-format off
const std::array<HurdleSet, 12>& table() {
  // A row's place is its set number, so rows must not be reordered or removed; sets 6 to 8 hold
  // their places with empty piece lists, which callers must accept. A piece written with two
  // values gets z = 0, which means nothing unless the row's layout flag is true, as in sets 5 and
  // 11. A new set needs the array size raised here and in the return type.
  static const std::array<HurdleSet, 12> sets{{
      {"hurdles0", "cars in the lanes (changing lanes on level 14), barriers and a road block", false,
       {{P::LaneCar, 2.0f}, {P::LaneCar, 3.7f}, {P::Barrier, kLeftEdge}, {P::Hurdle, 3.9f},
        {P::LaneCar, 1.8f}, {P::Barrel, 2.6f}, {P::Barrier, kRightEdge}, {P::LaneCar, 3.6f}}},
      {"hurdles1", "a mined road: mines in every lane, drums and a road block", false,
       {{P::Mine, 2.0f}, {P::Mine, 3.8f}, {P::Barrel, 1.6f}, {P::Mine, 2.9f}, {P::Barrel, 4.1f},
        {P::Mine, 1.5f}, {P::Hurdle, 3.3f}, {P::Mine, 4.2f}}},
      {"hurdles2", "traffic (changing lanes on level 4), flyover ramps (the rivals seek them on level 5), drums", false,
       {{P::LaneCar, 1.9f}, {P::LaneCar, 3.8f}, {P::Ramp, 2.4f}, {P::Barrel, 4.0f}, {P::Hurdle, 1.6f},
        {P::LaneCar, 3.5f}, {P::Ramp, 3.6f}, {P::Barrier, kLeftEdge}, {P::Barrel, 2.2f},
        {P::LaneCar, 1.7f}, {P::Crates, 3.9f}, {P::Ramp, 2.0f}, {P::Barrier, kRightEdge},
        {P::LaneCar, 3.3f}}},
      {"hurdles3", "road works: road blocks, crates, drums and barriers", false,
       {{P::Hurdle, 2.0f}, {P::Crates, 3.8f}, {P::Barrier, kLeftEdge}, {P::Hurdle, 3.4f},
        {P::Barrel, 1.8f}, {P::Barrier, kRightEdge}, {P::Crates, 2.4f}}},
      {"hurdles4", "a gangster ambush: gangsters with axes on the road (levels 18 and 26)", false,
       {{P::Gangster, 2.2f}, {P::Gangster, 3.9f}, {P::Hurdle, 1.7f}, {P::Gangster, 3.1f},
        {P::Barrel, 4.0f}, {P::Gangster, 1.6f}}},
      {"hurdles5", "the jeep chase: a few drums and blocks where the pickups leave room", true,
       {{P::Barrel, 1.8f, -700.0f}, {P::Hurdle, 3.8f, -560.0f}, {P::Barrel, 2.6f, -400.0f},
        {P::Hurdle, 1.7f, -330.0f}, {P::Crates, 3.6f, -150.0f}, {P::Barrel, 2.2f, 40.0f}}},
      {"hurdles6", "unused", false, {}},
      {"hurdles7", "unused", false, {}},
      {"hurdles8", "unused", false, {}},
      {"hurdles9", "a minefield: mines and small mines across the road (they blow up on levels 13 and 22)", false,
       {{P::Mine, 2.0f}, {P::SmallMine, 3.6f}, {P::Mine, 4.1f}, {P::SmallMine, 1.6f}, {P::Mine, 2.8f},
        {P::SmallMine, 4.2f}, {P::Mine, 1.5f}, {P::SmallMine, 2.5f}, {P::Mine, 3.7f},
        {P::SmallMine, 1.9f}, {P::Mine, 3.2f}, {P::SmallMine, 4.0f}, {P::Mine, 1.7f},
        {P::SmallMine, 3.0f}, {P::Mine, 4.3f}, {P::SmallMine, 2.1f}, {P::Mine, 2.6f},
        {P::SmallMine, 3.8f}, {P::Mine, 1.4f}, {P::SmallMine, 2.9f}, {P::Mine, 3.5f},
        {P::SmallMine, 1.8f}}},
      {"hurdles10", "the car hunt: target cars on the road (destroy them on levels 11, 20, 23, 24)", false,
       {{P::TargetCar, 1.8f}, {P::TargetCar, 3.8f}, {P::TargetCar, 1.9f}, {P::TargetCar, 3.7f},
        {P::TargetCar, 1.8f}, {P::TargetCar, 3.8f}, {P::TargetCar, 3.7f}, {P::TargetCar, 1.9f},
        {P::TargetCar, 1.8f}, {P::TargetCar, 3.8f}, {P::TargetCar, 1.9f}, {P::TargetCar, 3.7f},
        {P::TargetCar, 3.8f}, {P::TargetCar, 1.8f}}},
      {"hurdles11", "missile strikes ahead of the rider (levels 15 and 28) and a few drums", true,
       {{P::Missiles, 0.0f, 0.0f}, {P::Barrel, 3.9f, -620.0f}, {P::Barrel, 1.7f, -260.0f},
        {P::Barrel, 3.2f, 120.0f}}},
  }};
  return sets;
}
// clang-format on

} // namespace

// The size is cast to int before the clamp, so that a negative index compares as negative: -3
// gives set 0 and 12 gives set 11.
const HurdleSet& hurdleSet(int index) {
  const auto& t = table();
  return t[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(t.size()) - 1))];
}

// The spelling is not always the enumerator's: Hurdle gives "roadBlock", Ramp gives "flyoverRamp",
// and "Gangster" alone starts with a capital. The views point at string literals, so they may be
// kept. With no default case, a compiler can warn when a new kind is left out.
std::string_view pieceName(Piece kind) {
  switch (kind) {
  case Piece::Barrier:
    return "barrier";
  case Piece::Barrel:
    return "barrel";
  case Piece::Hurdle:
    return "roadBlock";
  case Piece::Crates:
    return "crates";
  case Piece::Mine:
    return "mine";
  case Piece::SmallMine:
    return "smallMine";
  case Piece::LaneCar:
    return "laneCar";
  case Piece::Ramp:
    return "flyoverRamp";
  case Piece::Gangster:
    return "Gangster";
  case Piece::TargetCar:
    return "targetCar";
  case Piece::Missiles:
    return "missileStrikes";
  }
  // Reached only by a value that is none of the enumerators, such as a bad cast from an integer.
  return "piece";
}

} // namespace dr::game::hurdles
