/*
 * Publishes one race flags object through `instance`: creation claims the slot or destroys its own
 * object when another holds it, and destruction frees the slot.
 */
#include "game/core/ConstAndVarClass.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileRules.h"

namespace dr::game {

ConstAndVarClass* ConstAndVarClass::find(Engine& engine) {
  if (!instance) instance = engine.findComponent<ConstAndVarClass>();
  return instance;
}

void ConstAndVarClass::inspect(Inspector& in) {
  DR_FIELD(in, tiltControl);
  DR_FIELD(in, timeCounter);
  DR_FIELD(in, oneTimeLF);
  DR_FIELD(in, oneTimeLC);
  DR_FIELD(in, oneWheeling);
  DR_FIELD(in, cutSceneFinish);
}

void ConstAndVarClass::onCreate() {
  // find() may have cached this very object already, so only a different one makes it a duplicate.
  if (instance && instance != this) {
    engine().destroy(object());
    return;
  }
  instance = this;
}

void ConstAndVarClass::onStart() {
  // Level 8 counts its one-wheel seconds up from 0; the other timed levels are set by the bike.
  if (const SettingsStore* store = engine().services().store)
    if (selectedLevel(*store) == 8) timeCounter = 0.0f;
}

void ConstAndVarClass::onDestroy() {
  // Keeps a rejected duplicate from clearing the slot of the object that holds it.
  if (instance == this) instance = nullptr;
}

} // namespace dr::game
