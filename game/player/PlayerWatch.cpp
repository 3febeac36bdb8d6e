/*
 * Gathers the end states of whichever rider is watched into one struct, so callers need not know
 * which bike's class-level flags apply.
 */
#include "game/player/PlayerWatch.h"

#include "game/core/GameMode.h"
#include "game/core/RaceState.h"
#include "game/player/RiderController.h"

namespace dr::game {

void PlayerWatch::read(int levelID, const RiderController* heavyBike, const RiderController* harleyBike) {
  if (levelID == 2) {
    playerCrashed = heavyBike && heavyBike->crash;
    levelClear = shared::heavyBikeTurnControls::levelClear;
    gameOver = shared::heavyBikeTurnControls::timeover;
  } else if (levelID == 3) {
    playerCrashed = harleyBike && harleyBike->crash;
    levelClear = shared::turnLevelcontrols::levelClear;
    gameOver = shared::turnLevelcontrols::timeover;
  } else {
    return;
  }
  // Both bikes share this death flag, so it is read after the branches; the early return keeps it
  // unchanged for other ids.
  playerDead = shared::heavyBikeTurns::isdead;
}

int watchedLevelID() { return shared::bikeSelection::bikeCount == 2 ? 3 : 2; }

bool raceRunning() {
  return shared::handleArrow::start && shared::endlessmodeGraphics::gameMode == GameMode::Idle;
}

} // namespace dr::game
