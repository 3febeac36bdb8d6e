#pragma once
// The race scene "desert": one straight desert road from z = −900 to past the farthest finish, the
// finish marker, a few test obstacles, the player's bike with its race components, the race camera,
// the race controller, the level set-up, the sound manager, the ad placements and the race UI.

namespace dr {
class Engine;
}

namespace dr::game {

inline constexpr const char* kDesertScene = "desert";

void buildDesertScene(Engine& engine);

} // namespace dr::game
