#pragma once
// The Harley rider: class-level race state (its own copy of the rider status).
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class turnLevelcontrols {
public:
  static inline bool startGame{};
  static inline bool isdead{};
  static inline bool levelClear{};
  static inline bool timeover{};
  static inline int score{};
  static inline int cash{};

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
