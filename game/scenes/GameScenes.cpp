/*
 * Pairs each scene name with the address of its builder function; the builders are passed on here,
 * not called.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/scenes/DesertScene.h"
#include "game/scenes/GarageScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ShowcaseScene.h"
#include "game/scenes/SplashScene.h"

namespace dr::game {

void registerGameScenes(Engine& engine) {
  engine.scenes().add(kSplashScene, &buildSplashScene);
  // This name is a bare literal, so code that loads the scene must spell it identically.
  engine.scenes().add("showcase", &buildShowcaseScene);
  engine.scenes().add(kDesertScene, &buildDesertScene);
  engine.scenes().add(kMainMenuScene, &buildMainMenuScene);
  engine.scenes().add(kGarageScene, &buildGarageScene);
}

} // namespace dr::game
