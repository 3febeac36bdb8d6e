#pragma once
// The race scene "desert": the level's track patch (loaded by the level set-up), the two waters, the
// finish marker with its volume, the level-1 checkpoint, the player's bike with its race components,
// the race camera, the race controller, the hurdle sets and pickups, the level set-up, the sound
// manager, the ad placements and the race UI.

namespace dr {
class Engine;
}

namespace dr::game {

inline constexpr const char* kDesertScene = "desert";

void buildDesertScene(Engine& engine);

} // namespace dr::game
