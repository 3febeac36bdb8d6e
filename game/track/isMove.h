#pragma once
// A crossing car group at a crossroads (a crossing bike "heavybike", a low car "…Low…", or any
// other car). The crossing detector (findTarget) pushes it across the road and sets `rotateTire`;
// while that is set its wheels turn (a bike's and a low car's about z at 400 and 200 degrees per
// second, another car's about x at 200) and its partner car, if it has one, is set moving once. It
// goes back to where it waited, wheels still, its engine sound off, once the player is 10 or more
// past it. Its engine sound is off too whenever the race is not running.
// The partner is child 0 of the group's parent when that parent's name has "opposite" in it.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

#include <array>

namespace dr::game {

class oppositeCar;

class isMove : public Component, public RoadItem {
public:
  static constexpr float kResetBehind = 10.0f;

  DR_COMPONENT_NAME(isMove)
  void inspect(Inspector& in) override;

  SceneObject* player = nullptr; // the bike; the object tagged "Player" when unset
  Vec3 startPosition{0.0f};      // local, taken at start
  bool rotateTire = false;
  std::array<SceneObject*, 4> wheels{};
  bool opposite = false;
  oppositeCar* oppositeCarToMove = nullptr;
  bool bike = false, low = false;
  SceneObject* smoke = nullptr; // the brake smoke, cleared on the way back
  int crossings = 0;            // times it was set moving, for the dump

  // Wheel speed and axis, by kind.
  static float wheelSpeed(bool bike, bool low);
  RoadItemStatus roadStatus() const override;

protected:
  void onStart() override;
  void onFrame() override;

private:
  bool partnerSent_ = false;
};

// What a crossing car and its partner both do each frame: back to `start` (local) once the player
// is 10 or more past, its engine sound off then and whenever the race is not running. True when it
// went back.
bool crossingHousekeeping(Component& vehicle, SceneObject*& player, Vec3 start);

// The wheels of a crossing vehicle turn this frame: about z for a bike or a low car, about x else.
void turnCrossingWheels(const std::array<SceneObject*, 4>& wheels, bool bike, bool low, float dt);

} // namespace dr::game
