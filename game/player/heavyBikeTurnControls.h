#pragma once
// The heavy-bike rider: class-level race state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class heavyBikeTurnControls {
public:
  static inline bool startGame{}; // the rider runs its race logic
  static inline bool isdead{};
  static inline bool levelClear{}; // the finish was passed with the goal met
  static inline bool timeover{};   // the finish was passed without the goal
  static inline int score{};       // wallet value plus race earnings
  static inline int cash{};        // wallet value at start

  static void describeClass(ClassFieldInspector& c) {
    c.field("startGame", startGame, false);
    c.field("isdead", isdead, false);
    c.field("levelClear", levelClear, false);
    c.field("timeover", timeover, false);
    c.field("score", score, 0);
    c.field("cash", cash, 0);
  }
};

} // namespace dr::game
