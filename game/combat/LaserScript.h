#pragma once
// A test laser for trying the physics by hand: T (re)starts it; while the fire button is held
// (the "Fire1" action, else the left mouse button) a beam runs from the object along its forward
// axis to the first thing a ray meets within 100 units (or 100 units on), and a rigid body it
// meets is pushed with forward × 10 at the hit point. Letting go hides the beam and ends it.
// The beam is a thin stretched box (`line`), hidden at start.

#include "engine/core/Component.h"

namespace dr::game {

class LaserScript : public Component {
public:
  static constexpr float kRange = 100.0f;
  static constexpr float kPush = 10.0f;

  DR_COMPONENT_NAME(LaserScript)
  void inspect(Inspector& in) override;

  SceneObject* line = nullptr;
  Vec3 beamEnd{0.0f};
  bool firing = false;

  Routine FireLaser();

protected:
  void onStart() override;
  void onFrame() override;

private:
  bool fireHeld() const;
  void drawBeam(Vec3 from, Vec3 to);
};

} // namespace dr::game
