#pragma once
// A fixed surface made of triangles (the road, ramps): static only. Under a rigid body it does
// not join the body and stays where it was placed, with an error in the log. Vertices are in
// the object's local space; indices name three vertices per triangle. A mesh with a bad index
// or an incomplete triangle is refused (an error, and no surface at all).

#include "engine/physics/Collider.h"

namespace dr {

class TriangleMeshCollider : public Collider {
public:
  TriangleMeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
  std::string_view className() const override { return "TriangleMeshCollider"; }

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::size_t triangleCount() const { return indices_.size() / 3; }
  // False when the mesh was refused.
  bool valid() const { return valid_; }

  ColliderShape shape() const override;

protected:
  void onCreate() override;

private:
  std::vector<Vec3> vertices_;
  std::vector<std::uint32_t> indices_;
  bool valid_ = false;
};

} // namespace dr
