#pragma once
// The body of a lane-traffic car (child 0 of its root, which carries startMove). Once the root's
// `startMoving` is set the car drives down the road at 6 units per second, its wheels turning, and
// stops for good once the player is 1 or more past it; it stands still while the race is paused or
// over, and drives on through a revival and after the finish. While it drives, a short ray ahead of
// its nose clears the way: a car or drum it meets on layer 14 is moved 65 further on and switched
// off.
//
// On levels 4 and 14 it changes lanes: 20 s after each lane choice (`laneReset`) it picks the next
// lane from where it is heading (the first time from x 0, so always lane 2), blinks that side's
// indicator and spotlight, and slides across at 0.3 units per second, leaning into the turn. It
// moves only while the lane choice has set `movingLeft` / `movingRight`, so before the first choice
// it keeps its lane. Lanes: x 1.46, 2.42, 3.32, 4.11.
//
// The root is turned to face back up the road, so its own right axis points to −x and its backward
// axis down the road (+z).

#include "engine/core/Component.h"
#include "game/core/GameMode.h"

#include <array>
#include <string>

namespace dr::game {

class startMove;

class newLevelCarMove : public Component {
public:
  static constexpr float kRayLength = 0.75f;
  static constexpr float kClearAhead = 65.0f;
  static constexpr float kLaneSeconds = 20.0f;
  static constexpr float kIndicatorOffSeconds = 1.5f;
  static constexpr float kWheelSpin = -1000.0f; // degrees per second
  static constexpr float kLean = 4.0f, kRoll = 1.0f;

  DR_COMPONENT_NAME(newLevelCarMove)
  void inspect(Inspector& in) override;

  float Lane1 = 1.46f, Lane2 = 2.42f, Lane3 = 3.32f, Lane4 = 4.11f;
  float currentLane = 0.0f;
  float target = 0.0f; // x of the lane being driven to; 0 until the first lane choice
  bool moveTowardLane1 = false, moveTowardLane2 = false, moveTowardLane3 = false, moveTowardLane4 = false;
  bool checkForLaneChange = false;
  bool movingLeft = false, movingRight = false;
  bool turnLeftIndicatorOn = false, turnrightIndicatorOn = false;
  bool leftLane = false;
  bool keepMoving = true;
  bool reset = true; // blink phase
  float myTimer = 1.0f;
  float normalSpeed = 6.0f; // units per second
  float tiltSpeed = 0.3f;   // units per second
  float rayStart = 2.2f;    // the ray starts this far ahead of the body's centre: just past its nose
  int levelNumber = 1;
  std::string move; // the race state as last seen
  SceneObject* leftIndicator = nullptr;
  SceneObject* rightIndicator = nullptr;
  SceneObject* leftspotlight = nullptr;
  SceneObject* rightspotlight = nullptr;
  std::array<SceneObject*, 4> wheels{}; // WheelFL, wheelRL, wheelFR, wheelRR
  SceneObject* player = nullptr;
  startMove* script = nullptr;
  int cleared = 0; // things this car moved out of its way

  void laneReset();
  void turnOffIndicator();
  void checkForIndicator();

protected:
  void onStart() override;
  void onFrame() override;

private:
  SceneObject& root() const;
  void clearTheWay();
  void chooseLane();
  void blink();
  void changeLane(float dt);
  void ease(float yaw, float roll, float dt);
  void drive(float dt);
};

// Whether a name is one the cars clear out of their way ("Car" or "barrel" in it).
bool clearedByTraffic(const std::string& name);

} // namespace dr::game
