#pragma once
// The race HUD: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class playerHealthBar {
public:
  static inline float Remainingdistance{}; // distance left to the finish

  static void describeClass(ClassFieldInspector& c) { c.field("Remainingdistance", Remainingdistance, 0.0f); }
};

} // namespace dr::game
