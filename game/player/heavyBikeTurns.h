#pragma once
// The player's bike: class-level race state (the component itself is built on top).
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class heavyBikeTurns {
public:
  static inline bool startRace{};          // the bike may be driven
  static inline bool isdead{};             // the bike is wrecked
  static inline int score{};               // race earnings counted by the bike
  static inline int opponentCrashedCash{}; // cash from crashed rivals
  static inline int coins{};               // coins picked up
  static inline int coinCash{};            // cash from coins
  static inline bool boostbool{};          // a boost is running
  static inline bool isShielded{};
  static inline bool shieldOn{};
  static inline bool activateShield{};
  static inline float speed_now{};      // current speed, for steering limits
  static inline bool Onramp{};          // on a ramp
  static inline float hurdlePosition{}; // forward position of the last hurdle hit
  static inline bool jumpAnim{};        // a jump animation is due

  static void describeClass(ClassFieldInspector& c) {
    c.field("startRace", startRace, false);
    c.field("isdead", isdead, false);
    c.field("score", score, 0);
    c.field("opponentCrashedCash", opponentCrashedCash, 0);
    c.field("coins", coins, 0);
    c.field("coinCash", coinCash, 0);
    c.field("boostbool", boostbool, false);
    c.field("isShielded", isShielded, false);
    c.field("shieldOn", shieldOn, false);
    c.field("activateShield", activateShield, false);
    c.field("speed_now", speed_now, 0.0f);
    c.field("Onramp", Onramp, false);
    c.field("hurdlePosition", hurdlePosition, 0.0f);
    c.field("jumpAnim", jumpAnim, false);
  }
};

} // namespace dr::game
