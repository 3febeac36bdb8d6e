#include "game/camera/CameraMath.h"

#include <cmath>

namespace dr::game {

namespace {

// The target brought within 180 degrees of `current`.
float nearestTurn(float current, float target) {
  float delta = std::fmod(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return current + delta;
}

} // namespace

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
  return smoothDamp(current, nearestTurn(current, target), velocity, smoothTime, dt);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  if (smoothTime <= 0.0f || dt <= 0.0f) {
    if (smoothTime <= 0.0f) {
      velocity = 0.0f;
      return target;
    }
    return current;
  }
  // The closed-form step of a critically damped spring (a rational approximation of e^-x).
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0.0f;
  }
  return out;
}

} // namespace dr::game
