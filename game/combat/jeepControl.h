#pragma once
// The armed jeep: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"
#include <string>

namespace dr::game {

class jeepControl {
public:
  static inline std::string gunName{};

  static void describeClass(ClassFieldInspector& c) { c.field("gunName", gunName, ""); }
};

} // namespace dr::game
