#pragma once
// The Harley rider, on the rig "fatguy": the rider controller with the Harley's rules (see
// RiderController and RiderRules). A bare-hand blow is crashPlayer(), a weapon blow
// crashPlayer(weapon); its clips and sounds run in the physics step, its wheels spin by
// themselves, and each finished stunt pays 50.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "game/player/RiderController.h"

namespace dr::game {

class turnLevelcontrols : public RiderController {
public:
  static inline bool startGame{};
  static inline bool isdead{};
  static inline bool levelClear{}; // the finish was reached
  static inline bool timeover{};   // the level's time ran out
  static inline int score{};       // the race's running cash balance
  static inline int cash{};        // the stored "cash" at the start of this life
  static inline bool soundOnce{};  // an attack sound may play again
  static inline AudioSource* audioSource = nullptr;

  static void describeClass(ClassFieldInspector& c) {
    c.field("startGame", startGame, false);
    c.field("isdead", isdead, false);
    c.field("levelClear", levelClear, false);
    c.field("timeover", timeover, false);
    c.field("score", score, 0);
    c.field("cash", cash, 0);
    c.field("soundOnce", soundOnce, false);
    c.onReset([] { audioSource = nullptr; });
  }

  turnLevelcontrols();

  std::string_view className() const override { return "turnLevelcontrols"; }
  void inspect(Inspector& in) override;

  ScreenRect& leftPunchRect = punchRect;
  ScreenRect& leftAttackRect = kickRect;
  bool& leftPunchOnce = punchOnce;
  bool& leftAttackOnce = attackOnce;

  void crashPlayer() { blow(); }
  void crashPlayer(const std::string& weaponName) { blow(weaponName); }
  void revivalStart() { revival(); }

protected:
  void onDestroy() override;
};

} // namespace dr::game
