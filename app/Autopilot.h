#pragma once
// Drives the race like a decent player, through the same inputs a player has: it steers with the
// two hold buttons around what is ahead (planning a way through every row of hurdles, cars, mines
// and strikes in sight, and over a flyover ramp when the way is clear), punches and kicks rivals
// alongside with the attack keys, revives with a helmet when it has one and gives up when it has
// none, and at the end presses "next" or "restart" when told to. It reads the world (positions,
// tags, collider sizes, the HUD, the steering sensitivity) but never sets game fields.

#include "app/LanePlanner.h"
#include "app/WeaponPilot.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dr {
class SceneObject;
}

namespace dr::app {

class GameSession;

class Autopilot {
public:
  explicit Autopilot(GameSession& session) : session_(session), weapons_(session) {}

  bool enabled = false;
  enum class AtTheEnd { Stop, Next, Restart } atTheEnd = AtTheEnd::Stop;

  // Looks at the world as the last frame left it and queues this frame's input.
  void beforeFrame();

  // The lateral position it is steering for (units), for tests and the progress line.
  float targetX() const { return targetX_; }
  // Its weapon hand, and what that did this race.
  const WeaponPilot& weapons() const { return weapons_; }

private:
  void look(float bikeZ);
  void plan(float bikeX);
  void attack(float bikeX, float bikeZ);
  void hold(const char* button, bool down);
  void finish();
  void closeAds();

  GameSession& session_;
  WeaponPilot weapons_;
  SceneObject* bike_ = nullptr;           // the player's bike in the scene of load number sceneLoad_
  std::vector<SceneObject*> rivalRiders_; // the rival riders of that scene, on the road or not
  std::uint64_t sceneLoad_ = 0;
  std::vector<Obstacle> threats_; // the obstacles ahead at the last look
  std::vector<Vec3> rivals_;      // this frame's rival riders
  float targetX_ = 2.8f;
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  int attackCooldown_ = 0;      // frames
  int lookCountdown_ = 0;       // frames until the next look ahead
  int projectilesInFlight_ = 0; // rockets and missiles in the air at the last look
  int endWait_ = 0;             // frames spent on an end panel
};

} // namespace dr::app
