#pragma once
// The crossing-traffic detector, on the player's bike. While the race runs it looks for the
// nearest crossing car ("chowkCar") ahead of it; once that car's group is within 25 it starts the
// group's engine sound and pushes the group across the road each frame by 50 × the physics step
// (70 × while the bike boosts), until a stopper halts it (`carBrake`). A group named "heavybike"
// moves along −x of its own frame, one with "Low" in its name along +x, any other along −z.
// Class-level fields: shared::findTarget.

#include "engine/core/Component.h"
#include "game/core/RaceState.h"

namespace dr::game {

class isMove;

class findTarget : public Component, public shared::findTarget {
public:
  static constexpr float kReach = 25.0f;
  static constexpr float kSpeed = 50.0f, kBoostSpeed = 70.0f; // × the physics step, per frame

  // The group's move this frame in its own frame, for a step of `a` units.
  static Vec3 crossingStep(const std::string& groupName, float a);

  DR_COMPONENT_NAME(findTarget)
  void inspect(Inspector& in) override;

  SceneObject* target_obj = nullptr;
  SceneObject* player = nullptr; // the bike's rider after start
  float dist = 0.0f;
  bool isboost = false;
  isMove* carScript = nullptr;

protected:
  void onStart() override;
  void onFrame() override;

private:
  SceneObject* nearestAhead() const;
};

} // namespace dr::game
