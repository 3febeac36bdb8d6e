#pragma once
// What the attackers and the strikes read of the player before they act: whether the rider of the
// watched bike has crashed, is dead, has cleared the level or run out of time. `levelID` 2 watches
// the heavy-bike rider's flags, 3 the Harley rider's; any other value leaves the state as it was.
// A rider controller that is missing reads as not crashed.

namespace dr::game {

class RiderController;

struct PlayerWatch {
  bool playerCrashed = false;
  bool playerDead = false;
  bool levelClear = false;
  bool gameOver = false; // the level's time is over

  // Copies the watched rider's flags.
  void read(int levelID, const RiderController* heavyBike, const RiderController* harleyBike);
  bool down() const { return playerCrashed || playerDead; }
  bool over() const { return levelClear || gameOver; }
};

// 3 when the garage's bike is the Harley (bikeCount 2), else 2.
int watchedLevelID();
// Whether the race runs (`handleArrow.start`) and its state is "Idle".
bool raceRunning();

} // namespace dr::game
