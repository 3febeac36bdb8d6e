#pragma once
// Steering input: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class tiltControl {
public:
  static inline bool startTiltAfterCam{}; // steering and pausing are enabled
  static inline bool playerCrashed{};     // steering suspended until the crash settles
  static inline int totalOppo{};          // rivals still ahead of the player
  static inline bool twoBiker{};          // two rivals ride beside the player

  static void describeClass(ClassFieldInspector& c) {
    c.field("startTiltAfterCam", startTiltAfterCam, false);
    c.field("playerCrashed", playerCrashed, false);
    c.field("totalOppo", totalOppo, 0);
    c.field("twoBiker", twoBiker, false);
  }
};

} // namespace dr::game
