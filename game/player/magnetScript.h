#pragma once
// The coin magnet: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class magnetScript {
public:
  static inline bool magnetOn{}; // coins fly to the bike

  static void describeClass(ClassFieldInspector& c) { c.field("magnetOn", magnetOn, false); }
};

} // namespace dr::game
