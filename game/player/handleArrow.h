#pragma once
// The race-begin marker shared by the rider controllers and everything that waits for the race.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class handleArrow {
public:
  static inline bool start{}; // the race has begun; never cleared during a run

  static void describeClass(ClassFieldInspector& c) { c.field("start", start, false); }
};

} // namespace dr::game
