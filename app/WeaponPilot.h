#pragma once
// The autopilot's weapon hand: it swings the bat or axe at a rival alongside, fires at the level's
// mission target (on a car-hunt level it also steers into the target car's lane band while the car
// is still far off), shoots rivals ahead on the levels without cars to hunt, boosts on a clear
// road, raises the shield on the shield levels, and when a stock it needs has run out presses the
// button once, sees the supply panel and closes it (on a car hunt it first takes the panel's video
// offer for bullets, when the panel has one). Like the autopilot it acts only through the
// player's keys and buttons.

#include "app/LanePlanner.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace dr {
class SceneObject;
}

namespace dr::app {

class GameSession;

class WeaponPilot {
public:
  explicit WeaponPilot(GameSession& session) : session_(session) {}

  // A new race: forget what was seen.
  void reset();
  // This frame's weapon input, for the bike at `bike` with the rivals at `rivals`; `roadClear`
  // says nothing is in the way ahead, `targetX` is where the steering is taking the bike.
  void act(SceneObject& bike, const std::vector<Vec3>& rivals, bool roadClear, float targetX);
  // The lateral target, moved into a target car's lane band when one is worth aiming at.
  // Only when nothing else in `threats` lies between the bike and that car.
  float steer(float plannedX, float bikeZ, const std::vector<Obstacle>& threats);

  // What it did, for the level report.
  int swings = 0;
  int shots = 0;
  int boosts = 0;
  int panelsClosed = 0;
  int videosWatched = 0; // a panel's video offer taken for bullets on a car hunt

private:
  bool closeOpenPanel();
  bool huntingCars() const;
  // The name of a video offer button showing on the panel, or "".
  std::string videoOfferOn(const char* panel) const;
  SceneObject* huntTarget(Vec3 bike, float nearest, float farthest) const;
  SceneObject* ammoPickupAhead(float bikeZ) const;
  void tap(const char* action);

  GameSession& session_;
  int cooldown_ = 0;      // frames until the next weapon press
  int boostCooldown_ = 0; // frames until the next boost
  int raceFrames_ = 0;
  bool ammoOut_ = false; // the empty stock's panel was seen; no more presses until it refills
  bool missileOut_ = false;
  bool boostOut_ = false;
  bool shieldRaised_ = false;
  bool videoTried_ = false;         // this panel's video offer was taken
  SceneObject* aimedCar_ = nullptr; // the car the last shot went for
  int holdBandUntil_ = 0;           // race frame until which its band is held
};

} // namespace dr::app
