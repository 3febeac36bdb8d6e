#pragma once
// The race camera: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class PhycamViews {
public:
  static inline bool slowBundleOpened{}; // the timer offer panel is open
  static inline float startedValue{};    // timer gauge refill
  static inline float updatedValue{};
  static inline int counter{};      // the active camera view
  static inline bool slowingDown{}; // slow motion running
  static inline PhycamViews* instance = nullptr;

  static void describeClass(ClassFieldInspector& c) {
    c.field("slowBundleOpened", slowBundleOpened, false);
    c.field("startedValue", startedValue, 0.0f);
    c.field("updatedValue", updatedValue, 0.0f);
    c.field("counter", counter, 0);
    c.field("slowingDown", slowingDown, false);
    c.onReset([] { instance = nullptr; });
  }
};

} // namespace dr::game
