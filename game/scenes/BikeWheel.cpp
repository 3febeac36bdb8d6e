/*
 * Turns a bike's weight and this wheel's share of it into suspension and grip settings.
 */
#include "game/scenes/BikeWheel.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/WheelCollider.h"

#include <cmath>

namespace dr::game {

WheelCollider& addBikeWheel(SceneObject& at, float massKg, float share) {
  auto& w = at.add<WheelCollider>();
  const float load = massKg * share;
  w.radius = 0.3f;
  w.suspensionDistance = 0.15f;
  // For 200 kg and a share of 0.5 the load is 100 kg and the spring 9810 N/m, which gives 0.1 m.
  w.spring = load * 9.81f / 0.1f;
  w.damper = 0.7f * 2.0f * std::sqrt(w.spring * load);
  w.forwardGrip = 5.0f;
  w.sidewaysGrip = 5.0f;
  w.topSpeedPerTorque = 0.064f;
  w.motorFadeSpeed = 1.0f;
  w.frictionLift = kBikeCentreOfMassHeight;
  return w;
}

} // namespace dr::game
