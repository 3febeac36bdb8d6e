#pragma once
// The helicopter: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class heliControls {
public:
  static inline bool heliMove{};
  static inline bool revive{};

  static void describeClass(ClassFieldInspector& c) {
    c.field("heliMove", heliMove, false);
    c.field("revive", revive, false);
  }
};

} // namespace dr::game
