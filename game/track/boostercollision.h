#pragma once
// A supply pickup on the road (one object per kind; the kind is in the object's name: "Clock",
// "missile", "ammo", "shield", "boost pickup", "life pickup"). A trigger the bike rides through:
// it adds to the matching stock in the profile and saves it, fills the matching gauge, shuffles the
// race camera between views 1 and 2 (always 2 on the helicopter levels), plays the level's
// particles and the collection sound, and moves itself `distance` further down the road to one of
// three lanes; a pickup the bike passed by 1 unit moves the same way. After a collection it is
// disarmed for 2 s of game time. The missile pickup is on the road on car-hunt levels only.
//
// It also owns the boost: `startBoost` (the boost button) sets `heavyBikeTurns.boostbool` and
// the rider's one-wheel stunt for 5 s; the race camera's blur follows `boostbool`.
// Units: world units along the road; gauges fill 0..1.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"
#include "game/track/PickupLanes.h"

#include <array>
#include <string>

namespace dr {
class UiImage;
}

namespace dr::game {

class boostercollision : public Component, public Booster, public RoadItem {
public:
  static constexpr float kDefaultDistance = 2000.0f;
  static constexpr float kRearmSeconds = 2.0f;
  static constexpr float kBoostSeconds = 5.0f;
  static constexpr float kMissileX = 1.828f, kMissileZ = -550.0f;
  static constexpr float kPassedBehind = -1.0f; // z − bike z at which a passed pickup moves on

  // How far ahead a pickup of this name moves on this level.
  static float distanceFor(const std::string& name, int level);

  DR_COMPONENT_NAME(boostercollision)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  SceneObject* player = nullptr;     // the bike's root; the object tagged "Player" when unset
  CameraViews* mainCamera = nullptr; // the race camera, for the view shuffle
  UiImage* timerFG = nullptr;        // the slow-motion gauge
  UiImage* boostFG = nullptr;        // the boost gauge
  std::string audioSound = "pickup";

  std::array<float, 4> xAxisLanes = kPickupLanes;
  float distance = kDefaultDistance;
  int levelID = 1;
  bool heliLevels = false;
  bool once = true;
  float updatedValue = 0.0f;
  int collections = 0; // for the dump and the race report

  void startBoost() override;
  void boostOff();
  void boostCollection();
  void reset() { once = true; }

  RoadItemStatus roadStatus() const override;

protected:
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(const Contact& contact) override;

private:
  bool has(const char* part) const;
  void moveAhead();
  void collect();
  void cameraShuffle();
  void addStock(const char* key, int amount);
  void playSound();
};

} // namespace dr::game
