#pragma once
// The player's weapons, on the bike's root. Until the weapons are built this is a shell with the
// class-level state and the two things the rider reads and calls: whether a weapon attack runs and
// the revival reset.
// Class-level fields: in shared::weaponAI (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"

namespace dr::game {

class weaponAI : public Component, public shared::weaponAI, public RiderWeapons {
public:
  DR_COMPONENT_NAME(weaponAI)
  void inspect(Inspector& in) override {
    DR_FIELD(in, isAttacking);
    DR_OPERATION(in, revive);
  }

  bool isAttacking = false; // a weapon attack is running
  bool attackRunning() const override { return isAttacking; }

  // The rider was revived: no attack runs.
  void revive() { isAttacking = false; }
};

} // namespace dr::game
