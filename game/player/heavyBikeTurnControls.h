#pragma once
// The heavy-bike rider, on the rig "tallguy": the rider controller with the heavy bike's rules
// (see RiderController and RiderRules). A bare-hand blow is CrashPlayer(), a weapon blow
// CrashPlayer(weapon); an axe on a count of 3, 6 or 9 crashes at once.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "game/player/RiderController.h"

namespace dr::game {

class heavyBikeTurnControls : public RiderController {
public:
  static inline bool startGame{}; // this rider's race is running
  static inline bool isdead{};
  static inline bool levelClear{};                  // the finish was reached
  static inline bool timeover{};                    // the level's time ran out
  static inline int score{};                        // the race's running cash balance
  static inline int cash{};                         // the stored "cash" at the start of this life
  static inline AudioSource* audioSource = nullptr; // the rider's source while sound is on

  static void describeClass(ClassFieldInspector& c) {
    c.field("startGame", startGame, false);
    c.field("isdead", isdead, false);
    c.field("levelClear", levelClear, false);
    c.field("timeover", timeover, false);
    c.field("score", score, 0);
    c.field("cash", cash, 0);
    c.onReset([] { audioSource = nullptr; });
  }

  heavyBikeTurnControls();

  std::string_view className() const override { return "heavyBikeTurnControls"; }
  void inspect(Inspector& in) override;

  ScreenRect& rightPunchRect = punchRect;
  ScreenRect& rightKickRect = kickRect;

  void CrashPlayer() { blow(); }
  void CrashPlayer(const std::string& weaponName) { blow(weaponName); }
  void RevivalStart() { revival(); }

protected:
  void onDestroy() override;
};

} // namespace dr::game
