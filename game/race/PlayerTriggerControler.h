#pragma once
// On the player's bike: reacts to the trigger volumes it rides through (level-1 checkpoints and
// stunt ramps) and is the common entry for a level completed before the finish (timed goals) and a
// level failed (the level-1 countdown). One per race scene, published as `instance`; a second one
// switches itself off.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

namespace dr::game {

class endlessmodeGraphics;

class PlayerTriggerControler : public Component, public LevelOutcome {
public:
  static inline PlayerTriggerControler* instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }
  // `instance`, or the first one in the scene when it is unset.
  static PlayerTriggerControler* find(Engine& engine);

  static constexpr float kStuntTilt = 0.196f;      // x of the bike's rotation quaternion
  static constexpr float kStuntLockSeconds = 0.5f; // real time

  DR_COMPONENT_NAME(PlayerTriggerControler)
  void inspect(Inspector& in) override;

  endlessmodeGraphics* levelClear = nullptr; // the race controller
  bool stuntOneTime = false;

  // Once per race: the finish celebration.
  void LevelCompleteFunc() override;
  // Game over.
  void LevelFailFunc() override;

protected:
  void onCreate() override;
  void onDestroy() override;
  void onTriggerEnter(const Contact& contact) override;
  void onTriggerStay(const Contact& contact) override;

private:
  Routine releaseStuntLock();
};

} // namespace dr::game
