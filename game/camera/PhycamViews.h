#pragma once
// The race camera: class-level state, and the view change the bike asks for after a ramp flight.
// Class-level fields: one copy per application run; start values are in describeClass.
//
// TEMPORARY SHELL: `changeCamView` does nothing yet; the race camera replaces it.

#include "engine/core/Component.h"

namespace dr::game {

class PhycamViews : public Component {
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

  std::string_view className() const override { return "PhycamViews"; }

  // Moves to the view numbered by `counter`.
  void changeCamView() {}
};

} // namespace dr::game
