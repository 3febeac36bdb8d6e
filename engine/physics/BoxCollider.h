#pragma once
// A box-shaped collider, `size` metres along the object's local axes, around the collider's center.

#include "engine/physics/Collider.h"

namespace dr {

class BoxCollider : public Collider {
public:
  explicit BoxCollider(Vec3 size = Vec3{1.0f}) { setSize(size); }
  std::string_view className() const override { return "BoxCollider"; }

  Vec3 size() const { return size_; }
  // Each edge at least 1 mm; negative edges count by their length.
  void setSize(Vec3 size);

  ColliderShape shape() const override;
  void inspect(Inspector& in) override;

private:
  Vec3 size_{1.0f};
};

} // namespace dr
