/*
 * Checks a triangle mesh once, in the constructor, and lets valid_ decide whether shape() carries
 * any geometry.
 */
#include "engine/physics/TriangleMeshCollider.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace dr {

TriangleMeshCollider::TriangleMeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
  // Every index must be below the vertex count: with 4 vertices, index 4 is refused, and so is a
  // list of 5 indices.
  valid_ =
      !indices_.empty() && indices_.size() % 3 == 0 &&
      std::all_of(indices_.begin(), indices_.end(), [this](std::uint32_t i) { return i < vertices_.size(); });
}

void TriangleMeshCollider::onCreate() {
  if (!valid_)
    engine().log().error("triangle mesh on \"" + object().name() +
                         "\" refused: " + std::to_string(indices_.size()) + " indices for " +
                         std::to_string(vertices_.size()) + " vertices");
}

ColliderShape TriangleMeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::TriangleMesh;
  if (valid_) {
    // These point into this collider's own vectors, so the shape must not be used after the
    // collider is gone.
    s.vertices = &vertices_;
    s.indices = &indices_;
  }
  return s;
}

} // namespace dr
