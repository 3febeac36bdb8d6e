#pragma once
// The garage's bike choice, process-wide and never stored.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class bikeSelection {
public:
  static inline int bikeCount{};   // 1 heavy bike, 2 Harley
  static inline bool backToMode{}; // the garage opens on its level map
  static inline bool backFromLevel{};

  static void describeClass(ClassFieldInspector& c) {
    c.field("bikeCount", bikeCount, 1);
    c.field("backToMode", backToMode, false);
    c.field("backFromLevel", backFromLevel, false);
  }
};

} // namespace dr::game
