#pragma once
// One of the helicopter's missiles, tagged "rocket" (the bike's own reaction is the bike's). It
// homes on the player's bike, turning to it every frame, then flies straight on: for 0.55 s at 15
// units per second on level 28, for 0.75 s at 11 on level 15, for 1 s at `speed` elsewhere. On
// meeting the bike it stops (`bombHit`), its body hides and its explosion plays where it met.
// Units: engine units, seconds.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

namespace dr::game {

class BlastEffect;

class heliMissileScript : public Component, public RaceAttacker {
public:
  static constexpr float kFollowSeconds = 1.0f;
  static constexpr float kFollow28 = 0.55f, kSpeed28 = 15.0f;
  static constexpr float kFollow15 = 0.75f, kSpeed15 = 11.0f;

  DR_COMPONENT_NAME(heliMissileScript)
  void inspect(Inspector& in) override;
  AttackerStatus attackerStatus() const override;

  SceneObject* bomb = nullptr;      // the player's bike, the target
  SceneObject* explotion = nullptr; // shown on impact
  BlastEffect* explosion = nullptr;
  bool once = true;
  bool bombHit = false;
  int levelID = 0;
  float speed = 12.0f; // units per second on levels other than 15 and 28
  bool follow = true;
  float homedFor = 0.0f; // seconds it turned to the bike

  void followPlayerOff();
  void reset();

protected:
  void onStart() override;
  void onFrame() override;
  void onCollisionEnter(const Contact& contact) override;
  void onTriggerEnter(const Contact& contact) override;

private:
  void hitPlayer();
};

} // namespace dr::game
