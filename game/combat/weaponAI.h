#pragma once
// The player's weapons: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class weaponAI {
public:
  static inline bool boostBundleOpened{}; // an in-race offer panel is open
  static inline bool ammoBundleOpened{};
  static inline bool shieldBundleOpened{};
  static inline bool missileBundleOpened{};
  static inline float startedValue{}; // boost gauge refill
  static inline float updatedValue{};
  static inline int noOfCarsHit{}; // target cars still to destroy

  static void describeClass(ClassFieldInspector& c) {
    c.field("boostBundleOpened", boostBundleOpened, false);
    c.field("ammoBundleOpened", ammoBundleOpened, false);
    c.field("shieldBundleOpened", shieldBundleOpened, false);
    c.field("missileBundleOpened", missileBundleOpened, false);
    c.field("startedValue", startedValue, 0.0f);
    c.field("updatedValue", updatedValue, 0.0f);
    c.field("noOfCarsHit", noOfCarsHit, 0);
  }
};

} // namespace dr::game
