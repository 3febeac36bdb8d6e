#include "game/content/RivalTable.h"

#include <array>

namespace dr::game::rivals {

namespace {

// clang-format off
//                                         isleft bikeID intended extended original leftBike OppobikeNo
constexpr std::array<std::array<Seat, 2>, 5> kSeats{{
    // newLevelHarley: the narrow road's close rivals, half a unit either side of the player.
    {{{0, 0,  1.0f,  0.95f,  1.0f, true,  0}, {1, 1,  4.75f, 4.75f, 4.75f, false, 1}}},
    // level1Harley: the wide road, 2.25 to the side; the one with isleft 0 races from the start.
    {{{1, 0,  6.5f,  6.5f,  6.5f, false, 1}, {0, 1,  0.0f,  0.0f,  0.0f, true,  0}}},
    // followPlayer: on the sand beside the road.
    {{{0, 0, -3.8f, -4.85f, -1.5f, true,  0}, {1, 0, -3.8f, -4.85f, 7.2f, false, 1}}},
    // newlevelHeavy: always at x 8.5 (the rules fix it).
    {{{0, 1, -3.8f, -4.85f,  8.5f, true,  0}, {1, 1, -3.8f, -4.85f, 8.5f, false, 1}}},
    // enemy_movement: always at x -3.8 (the rules fix it).
    {{{0, 0, -3.8f, -4.85f, -3.8f, true,  0}, {1, 1, -3.8f, -4.85f, -3.8f, false, 1}}},
}};
// clang-format on

} // namespace

const char* memberName(Member member) {
  switch (member) {
  case Member::newLevelHarley:
    return "newLevelHarley";
  case Member::level1Harley:
    return "level1Harley";
  case Member::followPlayer:
    return "followPlayer";
  case Member::newlevelHeavy:
    return "newlevelHeavy";
  case Member::enemy_movement:
    return "enemy_movement";
  }
  return "";
}

Member memberForLevel(int level) { return level == 1 ? Member::level1Harley : Member::newLevelHarley; }

const Seat& seat(Member member, int rival) {
  return kSeats[static_cast<std::size_t>(member)][rival == 1 ? 1 : 0];
}

} // namespace dr::game::rivals
