/*
 * Fits the culling box and sphere to the vertices in two passes, and checks an index list's shape
 * and range.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace dr {

void Mesh::computeBounds() {
  if (vertices.empty()) {
    // An empty mesh gets zero bounds at the origin, since front() below needs at least one vertex.
    bounds = {};
    box = {};
    return;
  }
  Vec3 lo = vertices.front().position, hi = lo;
  for (const Vertex& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  box = {lo, hi};
  bounds.centre = (lo + hi) * 0.5f;
  float r2 = 0.0f;
  for (const Vertex& v : vertices)
    r2 = std::max(r2, glm::dot(v.position - bounds.centre, v.position - bounds.centre));
  // A hair larger so float rounding never leaves a vertex outside.
  bounds.radius = std::sqrt(r2) * 1.0001f + 1e-5f;
}

bool Mesh::isWellFormed() const {
  if (indices.size() % 3 != 0) return false;
  return std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < vertices.size(); });
}

} // namespace dr
