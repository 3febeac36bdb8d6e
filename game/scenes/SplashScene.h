#pragma once
// The first scene of the game: the title over the desert at dusk, "LOADING..." until the main menu
// has loaded in the background, then the tap-to-continue button (see splash).

#include "game/core/SceneNames.h"

namespace dr {
class Engine;
}

namespace dr::game {

void buildSplashScene(Engine& engine);

} // namespace dr::game
