#pragma once
// The splash screen: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class splash {
public:
  static inline bool splashInter{}; // suppresses the app-open ad right after the splash

  static void describeClass(ClassFieldInspector& c) { c.field("splashInter", splashInter, false); }
};

} // namespace dr::game
