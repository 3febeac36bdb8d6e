#pragma once
// The heavy-bike rider: class-level race state, on the rig "tallguy".
// Class-level fields: one copy per application run; start values are in describeClass.
//
// TEMPORARY SHELL, to be replaced by the rider controller: it only keeps the hit count and the
// crash flag that the bike reads, so that the bike's contacts have somewhere to go.

#include "engine/core/Component.h"

namespace dr::game {

class heavyBikeTurnControls : public Component {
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

  std::string_view className() const override { return "heavyBikeTurnControls"; }
  void inspect(Inspector& in) override {
    in.field("crash", &crash);
    in.field("attackCount", &attackCount);
  }

  bool crash = false;  // the rider has crashed
  int attackCount = 0; // hits since the last start; 3 or more is a crash

  // A wobble-type hit: counts one; the third is a crash.
  void colliding() {
    if (crash || isdead) return;
    if (++attackCount > 2) crash = true;
  }
  // A crash-type hit.
  void carCrash() {
    if (crash || isdead) return;
    attackCount = 3;
    crash = true;
  }
};

} // namespace dr::game
