#pragma once
// The hit and crash handling of a newLevelHarley rival, on the rival's root. Every hit on the
// rival comes in through opponentAttacked(weaponName): it pays into the race's earnings once per
// wobble ("bat"/"Bat" 375; "axe", "pistol", "missile" 1000; anything else, "kick" and "punch"
// among them, 166) and weighs "bat" 2, "axe", "pistol", "shotgun", "missile" 3 and anything else
// 1 damage point. The knock-out shows the crash view (not for the guns), counts in a persisted
// counter ("OpponentCrashedUsingAxe", ...Pistol, ...Shotgun, else "totalOpponentCrashed"), and
// a pistol shot at the road's edge keeps the rival to a lane just inside it until it returns.
// The wobble's end re-arms the payout and lets the rival kick back. It also takes hits from trigger
// volumes tagged "PlayerAttack" while the player attacks. Parked in the rivals' lanes x 1 and 4.7;
// back 5 behind the player, 0.5 s after parking on levels 5 and 6, else 3 s.

#include "game/opponents/RivalCrashBase.h"

namespace dr::game {

class newLevelCrashed : public RivalCrashBase {
public:
  newLevelCrashed();
  DR_COMPONENT_NAME(newLevelCrashed)
  void inspect(Inspector& in) override { inspectShared(in); }
};

} // namespace dr::game
