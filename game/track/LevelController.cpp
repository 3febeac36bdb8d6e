#include "game/track/LevelController.h"

#include "engine/core/Engine.h"
#include "game/core/ProfileRules.h"

namespace dr::game {

LevelController* LevelController::find(Engine& engine) {
  if (!instance) instance = engine.findComponent<LevelController>();
  return instance;
}

void LevelController::onCreate() {
  if (!instance) instance = this;
  if (const SettingsStore* store = engine().services().store) level = selectedLevel(*store);
}

void LevelController::onDestroy() {
  if (instance == this) instance = nullptr;
}

} // namespace dr::game
