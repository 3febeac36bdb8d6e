#pragma once
// The spin wheel's reel as a physics body: a strip of prize tiles (box colliders 1 m wide, 1.2 m
// apart, the tile table repeated) that slides along x, and the pointer whose ray finds the prize.
// Built far below the menu's backdrop, where nothing else collides.

#include "engine/core/Math.h"

namespace dr {
class Engine;
}

namespace dr::game {

class resetDailySpin;

inline constexpr int kReelTiles = 14;       // two repeats of the tile table and a margin
inline constexpr float kTileSpacing = 1.2f; // m
inline constexpr float kTileWidth = 1.0f;   // m

resetDailySpin& buildSpinReel(Engine& engine, Vec3 at);

} // namespace dr::game
