/*
 * Extracts clip planes from a view-projection matrix and tests spheres against them one plane at a
 * time.
 */
#include "engine/render/Frustum.h"

namespace dr {

Frustum Frustum::fromViewProjection(const Mat4& m) {
  // Rows of the matrix (glm is column-major: m[col][row]).
  Vec4 row[4];
  for (int r = 0; r < 4; ++r) row[r] = Vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
  Frustum f;
  // The clip condition -w <= x means w + x >= 0, hence row 3 plus row 0. Order: left, right,
  // bottom, top, near, far.
  f.planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
               row[3] - row[1], row[3] + row[2], row[3] - row[2]};
  for (Vec4& p : f.planes_) {
    const float len = glm::length(Vec3(p));
    // Scaling all four components leaves the plane where it is and makes the test a true distance,
    // comparable with the radius.
    if (len > 0.0f) p /= len;
  }
  return f;
}

bool Frustum::intersectsSphere(Vec3 c, float radius) const {
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), c) + p.w < -radius) return false;
  return true;
}

} // namespace dr
