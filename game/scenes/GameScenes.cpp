#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/scenes/ShowcaseScene.h"

namespace dr::game {

void registerGameScenes(Engine& engine) { engine.scenes().add("showcase", &buildShowcaseScene); }

} // namespace dr::game
