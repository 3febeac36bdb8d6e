#pragma once
// Traffic braking for targets: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class findTarget {
public:
  static inline bool carBrake{};

  static void describeClass(ClassFieldInspector& c) { c.field("carBrake", carBrake, false); }
};

} // namespace dr::game
