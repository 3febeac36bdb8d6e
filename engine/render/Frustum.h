#pragma once
// The six planes of a view volume, for culling bounding spheres.

#include "engine/core/Math.h"

#include <array>

namespace dr {

class Frustum {
public:
  Frustum() = default;
  // Planes of the volume that `viewProjection` maps into the clip cube (-w..w on all axes).
  static Frustum fromViewProjection(const Mat4& viewProjection);

  // True if any part of the sphere may be inside (conservative: never drops a visible one).
  bool intersectsSphere(Vec3 centre, float radius) const;

  // Planes as (normal, d) with unit normals pointing inwards: inside when dot(n, p) + d >= 0.
  const std::array<Vec4, 6>& planes() const { return planes_; }

private:
  std::array<Vec4, 6> planes_{};
};

} // namespace dr
