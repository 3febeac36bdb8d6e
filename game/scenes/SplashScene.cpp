/*
 * Builds the title scene in one pass: light, desert ground, a posed bike and the camera, then the
 * ads objects, then the canvas with its texts and button. The `splash` component comes last
 * because it is handed the loading text and the button as objects. The button in turn calls back
 * into that component when clicked.
 */
#include "game/scenes/SplashScene.h"

#include "engine/core/Engine.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/SceneLighting.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/AdsStartup.h"
#include "game/content/Visuals.h"
#include "game/core/splash.h"

namespace dr::game {

void buildSplashScene(Engine& engine) {
  engine.createObject("light").add<SceneLighting>();
  SceneObject& world = engine.createObject("world");
  addDesertGround(engine, world, -900.0f, -600.0f, 3.0f);
  SceneObject& bike = engine.createObject("splashBike");
  addVisualParts(bike, bikeModel("yellow"));
  bike.transform().setPosition({3.0f, 0.0f, -880.0f});
  bike.transform().setEulerAngles({0.0f, 35.0f, 0.0f});
  SceneObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.add<SceneCamera>().farClip = 300.0f;
  camera.transform().setPosition({0.5f, 1.6f, -885.5f});
  // Aims 0.7 above the bike's origin from about 6.1 units away; a change to the bike's position
  // needs the same change here.
  camera.transform().lookAt({3.0f, 0.7f, -880.0f});

  engine.createObject("AdsManager").add<AdsStartup>();
  AdOverlay::build(engine);
  Canvas& canvas = UiFactory::canvas(engine, "splashUI");
  SceneObject& root = canvas.object();
  UiFactory::text(root, "titleTxt", UiPlacement::at(anchor::kTopCentre, {0, 70}, {900, 140}), "DUST RIDERS",
                  110)
      .setColour(palette::kSand);
  UiText& loading = UiFactory::text(
      root, "loadingtxt", UiPlacement::at(anchor::kBottomCentre, {0, -90}, {500, 60}), "LOADING...", 44);
  UiButton& tap =
      UiFactory::button(root, "tapToContinueBtn",
                        UiPlacement::at(anchor::kBottomCentre, {0, -70}, {460, 100}), "TAP TO CONTINUE", 40);

  splash& loader = engine.createObject("splash").add<splash>();
  loader.loadingtxt = &loading.object();
  loader.tapToContinueBtn = &tap.object();
  // The handler keeps this plain pointer, so the splash object must exist for as long as the
  // button can be clicked.
  splash* l = &loader;
  tap.whenClicked([l] { l->TabToContinue(); });
}

} // namespace dr::game
