#pragma once
// The magnet on the road: a trigger the bike rides through. It switches `magnetOn` (coins fly to
// the bike) on for 15 s of game time, shows `magnetEffect` meanwhile, plays the level's magnet
// particles and its sound, and moves itself 200 further down the road to one of three lanes; a
// magnet the bike passed by 1 unit moves the same way. Class-level `magnetOn`: shared::magnetScript.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"
#include "game/track/PickupLanes.h"

#include <array>
#include <string>

namespace dr::game {

class magnetScript : public Component, public shared::magnetScript, public RoadItem {
public:
  static constexpr float kAhead = 200.0f;
  static constexpr float kOnSeconds = 15.0f;

  DR_COMPONENT_NAME(magnetScript)
  void inspect(Inspector& in) override;

  SceneObject* magnetEffect = nullptr; // shown while the magnet pulls
  SceneObject* player = nullptr;       // the bike's root; the object tagged "Player" when unset
  std::string audioSound = "magnet";
  std::array<float, 4> xAxisLanes = kPickupLanes;
  bool once = true;
  int collections = 0;

  void reset();
  RoadItemStatus roadStatus() const override;

protected:
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(const Contact& contact) override;

private:
  void moveAhead();
};

} // namespace dr::game
