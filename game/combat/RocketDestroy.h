#pragma once
// One of the jeep's rockets. It lives 12 s at most; when made it aims at the player's bike
// shifted sideways by up to 1.2 either way and flies 12 units per second along its own forward
// axis. A rocket that falls 0.5 behind the bike was dodged: it pays 50 to both riders' race cash
// and to the bike's crash cash and score, and goes. A rocket that meets the bike raises `hit`
// and goes; while `hit` is up every rocket in flight stands still, until the jeep or the
// helicopter clears it on its next active frame. The bike's own reaction (a shield spent, or a
// crash) is the bike's. Class-level fields: in shared::RocketDestroy (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"

namespace dr::game {

class RocketDestroy : public Component, public shared::RocketDestroy, public RaceAttacker {
public:
  static constexpr float kLife = 12.0f;         // seconds
  static constexpr float kSpeed = 12.0f;        // units per second
  static constexpr float kAimSpread = 1.2f;     // units either side of the bike
  static constexpr float kDodgedBehind = -0.5f; // rocket z − bike z below this: dodged
  static constexpr int kDodgePay = 50;

  DR_COMPONENT_NAME(RocketDestroy)
  void inspect(Inspector& in) override;
  AttackerStatus attackerStatus() const override;

  // The player's bike, found by the "Player" tag when the rocket is made; null without one. Each
  // rocket keeps its own, so no pointer outlives the scene it points into.
  SceneObject* bike = nullptr;
  float aimX = 0.0f; // the lateral offset it aimed at

protected:
  void onCreate() override;
  void onFrame() override;
  void onCollisionEnter(const Contact& contact) override;
  void onTriggerEnter(const Contact& contact) override;

private:
  void hitPlayer();
};

} // namespace dr::game
