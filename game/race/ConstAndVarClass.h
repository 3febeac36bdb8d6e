#pragma once
// The race flags object: its class-level counters (the per-race flags are instance fields).
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class ConstAndVarClass {
public:
  static inline int victoryCounter{}; // which victory sound plays
  static inline int wheelingSound{};  // the wheelie cheers alternate
  static inline ConstAndVarClass* instance = nullptr;

  static void describeClass(ClassFieldInspector& c) {
    c.field("victoryCounter", victoryCounter, 0);
    c.field("wheelingSound", wheelingSound, 0);
    c.onReset([] { instance = nullptr; });
  }
};

} // namespace dr::game
