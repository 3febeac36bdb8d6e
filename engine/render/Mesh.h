#pragma once
// Triangle mesh data on the CPU side, as built by MeshBuilder and handed to
// Renderer::addMesh (which copies it). Positions in engine units (metres).

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace dr {

// One corner of a triangle. `colour` is linear RGBA 0..1 and multiplies the material
// colour, so one mesh can carry several painted parts (a bike, a car).
struct Vertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Vec2 uv{0.0f};
  Vec4 colour{1.0f};
};

// Sphere enclosing every vertex, in the mesh's own space; used for culling.
struct BoundingSphere {
  Vec3 centre{0.0f};
  float radius = 0.0f;
};

// Box around every vertex, in the mesh's own space (its centre is the sphere's).
struct BoundingBox {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
};

// Indexed triangle list. Front faces wind counter-clockwise seen from outside in
// right-handed terms (outward normal = cross(b - a, c - a)).
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  BoundingSphere bounds;
  BoundingBox box;

  std::size_t triangleCount() const { return indices.size() / 3; }
  // Recomputes `bounds` and `box` from the vertices (the sphere about the box's centre).
  void computeBounds();
  // True if every index refers to an existing vertex and the count is a multiple of 3.
  bool isWellFormed() const;
};

} // namespace dr
