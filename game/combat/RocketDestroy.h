#pragma once
// Rockets: class-level coordination state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class RocketDestroy {
public:
  static inline bool hit{};

  static void describeClass(ClassFieldInspector& c) { c.field("hit", hit, false); }
};

} // namespace dr::game
