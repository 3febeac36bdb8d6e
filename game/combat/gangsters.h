#pragma once
// Gangsters: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class gangsters {
public:
  static inline bool firstAttackBike{};
  static inline bool firstAttackWalk{};

  static void describeClass(ClassFieldInspector& c) {
    c.field("firstAttackBike", firstAttackBike, true);
    c.field("firstAttackWalk", firstAttackWalk, true);
  }
};

} // namespace dr::game
