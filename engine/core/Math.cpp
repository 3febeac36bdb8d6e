/*
 * Converts between Euler angles and quaternions, and builds look rotations and clamped steps
 * between values. Both Euler conversions rest on the same order, Ry * Rx * Rz, so changing one
 * means changing the other. Zero-length vectors get a fixed result instead of a division by zero.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace dr {

Quat quatFromEulerDegrees(Vec3 d) {
  const Vec3 r = glm::radians(d);
  const Quat qx = glm::angleAxis(r.x, kRight);
  const Quat qy = glm::angleAxis(r.y, kUp);
  const Quat qz = glm::angleAxis(r.z, kForward);
  return glm::normalize(qy * qx * qz);
}

static float wrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // Adding 360 to a tiny negative such as -1e-6 rounds to 360 in float, which is outside [0, 360).
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

Vec3 eulerDegreesFromQuat(Quat q) {
  // Rotation matrix R = Ry * Rx * Rz; read the angles back from its entries.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  // Near a pitch of 90 degrees, yaw and roll turn about the same axis and cannot be told apart:
  // yaw 50 with roll 20 at pitch 90 comes back as yaw 30, roll 0.
  if (std::fabs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold roll into yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return identityRotation();
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  // Forward is parallel to up. The y of this cross product equals f.x; when that is 0, kRight is
  // already perpendicular to f.
  if (glm::length(r) < 1e-6f) r = glm::cross(kForward, f).y != 0 ? glm::cross(kForward, f) : kRight;
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

float angleDegrees(Vec3 a, Vec3 b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-9f || lb < 1e-9f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  const float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
  return glm::degrees(std::acos(c));
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
  const Vec3 d = target - current;
  const float dist = glm::length(d);
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d / dist * maxDelta;
}

float lerpClamped(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
Vec3 lerpClamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

} // namespace dr
