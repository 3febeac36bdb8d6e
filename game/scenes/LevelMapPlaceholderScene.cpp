/*
 * Builds a plain screen: a camera that clears to one colour and a canvas plate with a title, the
 * stored level and a button that loads the desert scene. The level is read once, while the scene
 * is built, so the text does not follow later changes to the store.
 */
#include "game/scenes/LevelMapPlaceholderScene.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/SceneCamera.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ProfileRules.h"
#include "game/scenes/DesertScene.h"

#include <string>

namespace dr::game {

void buildLevelMapPlaceholderScene(Engine& engine) {
  SceneObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  SceneCamera& view = camera.add<SceneCamera>();
  view.clear = ClearMode::Colour;
  view.clearColour = {0.35f, 0.18f, 0.08f, 1.0f};

  Canvas& canvas = UiFactory::canvas(engine, "levelMapUI");
  SceneObject& root = canvas.object();
  UiPanel& plate =
      UiFactory::panel(root, "levelMapPanel", UiPlacement::at(anchor::kCentre, {0, 0}, {620, 420}));
  plate.setColour(palette::kPanelBrown);
  UiFactory::text(plate.object(), "levelMapTitle", UiPlacement::at(anchor::kTopCentre, {0, 40}, {560, 80}),
                  "LEVEL MAP", 64)
      .setColour(palette::kSand);
  const SettingsStore* store = engine.services().store;
  // Without a settings store the text falls back to level 1.
  const int level = store ? selectedLevel(*store) : 1;
  UiFactory::text(plate.object(), "levelMapLevel", UiPlacement::at(anchor::kTopCentre, {0, 150}, {560, 70}),
                  "NEXT: LEVEL " + std::to_string(level), 44);
  UiButton& play = UiFactory::button(plate.object(), "playBtn",
                                     UiPlacement::at(anchor::kBottomCentre, {0, -50}, {320, 96}), "PLAY", 50);
  // The click comes long after this function has returned, so the lambda keeps its own copy of the
  // engine pointer.
  Engine* e = &engine;
  play.whenClicked([e] { e->loadScene(kDesertScene); });
}

} // namespace dr::game
