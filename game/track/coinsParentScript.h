#pragma once
// A group of coins laid along the road. Once the bike is more than 20 past it, the group moves 200
// further down the road to an x drawn from [lowerRange, upperRange] and puts its coins back whole
// (`resetChild` for 1 s of game time); a group that lands beyond the level's clear checkpoint is
// switched off instead. Units: world units.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

namespace dr::game {

class coinsParentScript : public Component, public RoadItem {
public:
  static constexpr float kPassedBy = 20.0f;
  static constexpr float kAhead = 200.0f;
  static constexpr float kResetSeconds = 1.0f;

  DR_COMPONENT_NAME(coinsParentScript)
  void inspect(Inspector& in) override;

  bool resetChild = false;
  float lowerRange = 1.5f, upperRange = 4.2f; // x range of the group
  SceneObject* levelClearCheckPoint = nullptr;
  float xValue = 0.0f;
  SceneObject* player = nullptr; // the bike; the object tagged "Player" when unset
  int recycled = 0;

  void resetOff() { resetChild = false; }
  RoadItemStatus roadStatus() const override;
  // Coins of the group still to collect.
  int coinsLeft() const;

protected:
  void onStart() override;
  void onFrame() override;
};

} // namespace dr::game
