#pragma once
// The player's weapons, on the bike's root. Until the weapons are built this is a shell with the
// class-level state and the two things the rider reads and calls: whether a weapon attack runs and
// the revival reset.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Component.h"

namespace dr::game {

class weaponAI : public Component {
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

  std::string_view className() const override { return "weaponAI"; }
  void inspect(Inspector& in) override {
    in.field("isAttacking", &isAttacking);
    in.operation("revive", [this](const std::string&) { revive(); });
  }

  bool isAttacking = false; // a weapon attack is running

  // The rider was revived: no attack runs.
  void revive() { isAttacking = false; }
};

} // namespace dr::game
