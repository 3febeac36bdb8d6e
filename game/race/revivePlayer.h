#pragma once
// The revival offer: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class revivePlayer {
public:
  static inline bool stopTimer{}; // the revival countdown is held

  static void describeClass(ClassFieldInspector& c) { c.field("stopTimer", stopTimer, false); }
};

} // namespace dr::game
