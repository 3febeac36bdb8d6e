#pragma once
// The race controller: class-level race state. `gameMode` is the race state machine (see GameModes.h); empty
// until the first race starts. Class-level fields: one copy per application run; start values are in
// describeClass.

#include "engine/core/Inspector.h"
#include <string>

namespace dr::game {

class endlessmodeGraphics {
public:
  static inline std::string gameMode{}; // "Idle", "Pause", "Revival", "GameOver", "LevelComplete"
  static inline int crashedOpponent{};  // rivals crashed this race
  static inline int leaderBoardScore{}; // run total
  static inline int reviveCounter{};    // deaths in this level attempt
  static inline endlessmodeGraphics* instance = nullptr;

  static void describeClass(ClassFieldInspector& c) {
    c.field("gameMode", gameMode, "");
    c.field("crashedOpponent", crashedOpponent, 0);
    c.field("leaderBoardScore", leaderBoardScore, 0);
    c.field("reviveCounter", reviveCounter, 0);
    c.onReset([] { instance = nullptr; });
  }
};

} // namespace dr::game
