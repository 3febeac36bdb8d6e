/*
 * Keeps one flags object reachable through `instance`: the first to be created claims it, a later
 * one destroys its own object, and find() searches the scene when it is unset.
 */
#include "game/race/ConstAndVarClass.h"

#include "engine/core/Engine.h"

namespace dr::game {

ConstAndVarClass* ConstAndVarClass::find(Engine& engine) {
  if (!instance) instance = engine.findComponent<ConstAndVarClass>();
  return instance;
}

void ConstAndVarClass::inspect(Inspector& in) {
  in.field("tiltControl", &tiltControl);
  in.field("timeCounter", &timeCounter);
  in.field("oneTimeLF", &oneTimeLF);
  in.field("oneTimeLC", &oneTimeLC);
  in.field("oneWheeling", &oneWheeling);
  in.field("cutSceneFinish", &cutSceneFinish);
}

void ConstAndVarClass::onCreate() {
  if (instance && instance != this) {
    engine().destroy(object());
    return;
  }
  instance = this;
}

void ConstAndVarClass::onDestroy() {
  // A duplicate being destroyed must not clear the survivor's pointer.
  if (instance == this) instance = nullptr;
}

} // namespace dr::game
