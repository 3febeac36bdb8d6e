#pragma once
// The race flags object: one per race scene, reached through `instance`. Its instance fields start
// fresh with every load of the race scene; its two class-level counters (shared::ConstAndVarClass) last the
// whole run. A second one in the scene destroys its own object.

#include "engine/core/Component.h"
#include "game/core/RaceState.h"

namespace dr::game {

class ConstAndVarClass : public Component, public shared::ConstAndVarClass {
public:
  static inline ConstAndVarClass* instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    shared::ConstAndVarClass::describeClass(c);
    c.onReset([] { instance = nullptr; });
  }

  // `instance`, or the first one in the scene when it is unset.
  static ConstAndVarClass* find(Engine& engine);

  DR_COMPONENT_NAME(ConstAndVarClass)
  void inspect(Inspector& in) override;

  bool tiltControl = false;    // tilt steering is on
  float timeCounter = 60.0f;   // the goal timer, seconds
  bool oneTimeLF = false;      // the level failure was handled
  bool oneTimeLC = false;      // the level completion was handled
  bool oneWheeling = false;    // a one-wheel stunt is running
  bool cutSceneFinish = false; // the intro has ended

protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
};

} // namespace dr::game
