#pragma once
// The root of a lane-traffic car: it wakes the car (`startMoving`) once the player is 40 or less
// behind it, unless a shot or a missile has wrecked it, and brightens its two headlamp glows while
// the player is close behind (0.5 ahead to 10 behind). Its children: 0 the body that drives
// (newLevelCarMove), 1 the wreck, shown once the car is destroyed. The player's weapons reach it
// through TrafficCar. Units: world units; glow brightness 0..1.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

#include <string>

namespace dr::game {

class startMove : public Component, public TrafficCar, public RoadItem {
public:
  static constexpr float kWakeDistance = 40.0f;
  static constexpr float kGlowMax = 0.33f, kGlowStep = 0.01f, kGlowIdle = 0.15f;

  DR_COMPONENT_NAME(startMove)
  void inspect(Inspector& in) override;

  bool startMoving = false;
  bool missileHit = false;
  int hitCounter = 0;
  SceneObject* player = nullptr; // the bike; the object tagged "Player" when unset
  SceneObject* laser = nullptr;  // the headlamp glows (their scale follows the brightness)
  SceneObject* subtle = nullptr;
  float laserBrightness = kGlowIdle, subtleBrightness = kGlowIdle;
  SceneObject* finishLine = nullptr;
  SceneObject* carGroup = nullptr;
  std::string model = "saloon"; // for the dump

  int carHits() const override { return hitCounter; }
  void addCarHits(int hits) override { hitCounter += hits; }
  bool carWrecked() const override { return missileHit; }
  void setCarWrecked() override { missileHit = true; }
  RoadItemStatus roadStatus() const override;

protected:
  void onStart() override;
  void onFrame() override;

private:
  void glow(SceneObject* flare, float& brightness, bool close);
};

} // namespace dr::game
