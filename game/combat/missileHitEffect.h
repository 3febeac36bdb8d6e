#pragma once
// A piece of debris thrown off by a blast: when made, its rigid body gets a velocity (a, b, c) and
// then a steady force (d, e, f), with a, c, d, f whole numbers from 1 to 3 and b, e from 2 to 5,
// each drawn on its own. Without a rigid body nothing happens.

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace dr::game {

class missileHitEffect : public Component {
public:
  DR_COMPONENT_NAME(missileHitEffect)

  // The velocity and force one piece gets from `random`.
  static void draw(Random& random, Vec3& velocity, Vec3& force);

protected:
  void onCreate() override;
};

} // namespace dr::game
