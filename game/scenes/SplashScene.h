#pragma once
// The first scene of the game: the title over the desert at dusk, "LOADING..." until the main menu
// has loaded in the background, then the tap-to-continue button (see splash).

namespace dr {
class Engine;
}

namespace dr::game {

inline constexpr const char* kSplashScene = "splash";

void buildSplashScene(Engine& engine);

} // namespace dr::game
