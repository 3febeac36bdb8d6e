#pragma once
// The jeep's rocket launcher: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class Rocketshoot {
public:
  static inline bool jeepRevive{};

  static void describeClass(ClassFieldInspector& c) { c.field("jeepRevive", jeepRevive, false); }
};

} // namespace dr::game
