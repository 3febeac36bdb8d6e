#pragma once
// Vector, quaternion and matrix types used across the engine (glm underneath).
// Units: engine units (metres) for positions, degrees for Euler angles,
// radians only inside glm calls. Axes: +x right (lateral), +y up, +z forward.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace dr {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

inline Quat identityRotation() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Euler angles in degrees, applied in the order z, then x, then y (roll, pitch, yaw),
// so that y is the heading about the world's up axis.
Quat quatFromEulerDegrees(Vec3 degrees);
// Inverse of quatFromEulerDegrees; each angle in [0, 360).
Vec3 eulerDegreesFromQuat(Quat q);

// Rotation that looks along `forward` with `up` as close to up as possible.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

// Angle between two vectors in degrees, 0..180.
float angleDegrees(Vec3 a, Vec3 b);

// Moves `current` towards `target` by at most `maxDelta`.
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);

// Linear interpolation with t clamped to [0, 1].
float lerpClamped(float a, float b, float t);
Vec3 lerpClamped(Vec3 a, Vec3 b, float t);

} // namespace dr
