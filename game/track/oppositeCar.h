#pragma once
// The partner of a crossing car: set moving (`translate`) by its crossing car, it drives 50 units
// per second of physics time (a bike or a low car along +x of its own frame, another car along −z),
// wheels turning, until a stopper halts it; back where it waited once the player is 10 past.

#include "engine/core/Component.h"

#include <array>

namespace dr::game {

class oppositeCar : public Component {
public:
  static constexpr float kSpeed = 50.0f; // × the physics step, per frame

  DR_COMPONENT_NAME(oppositeCar)
  void inspect(Inspector& in) override;

  SceneObject* player = nullptr;
  Vec3 startPosition{0.0f};
  bool translate = false;
  bool rotateTire = false;
  std::array<SceneObject*, 4> wheels{};
  bool bike = false, low = false;

protected:
  void onStart() override;
  void onFrame() override;
};

} // namespace dr::game
