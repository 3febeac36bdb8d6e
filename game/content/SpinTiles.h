#pragma once
// The spin wheel's prize tiles, in reel order: a tile's name holds its kind, its amount is the name
// of its first child. The reel repeats the list along its length.

#include <array>

namespace dr::game {

struct SpinTile {
  const char* name;
  int amount;
};

inline constexpr std::array<SpinTile, 6> kSpinTiles{
    {{"cash", 500}, {"boost", 2}, {"bullet", 5}, {"timer", 1}, {"helmet", 1}, {"shield", 1}}};

} // namespace dr::game
