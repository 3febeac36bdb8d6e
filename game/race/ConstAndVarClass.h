#pragma once
// The race flags object: one per race scene, reached through `instance`. Its instance fields start
// fresh with every load of the race scene; its two class-level counters last the whole run.
// A second one in the scene destroys its own object.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Component.h"

namespace dr::game {

class ConstAndVarClass : public Component {
public:
  static inline int victoryCounter{}; // which victory sound plays
  static inline int wheelingSound{};  // the wheelie cheers alternate
  static inline ConstAndVarClass* instance = nullptr;

  static void describeClass(ClassFieldInspector& c) {
    c.field("victoryCounter", victoryCounter, 0);
    c.field("wheelingSound", wheelingSound, 0);
    c.onReset([] { instance = nullptr; });
  }
  // `instance`, or the first one in the scene when it is unset.
  static ConstAndVarClass* find(Engine& engine);

  std::string_view className() const override { return "ConstAndVarClass"; }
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
