#pragma once
// A ball of `radius` metres around the collider's center.

#include "engine/physics/Collider.h"

namespace dr {

class SphereCollider : public Collider {
public:
  explicit SphereCollider(float radius = 0.5f) { setRadius(radius); }
  std::string_view className() const override { return "SphereCollider"; }

  float radius() const { return radius_; }
  // At least 1 mm.
  void setRadius(float radius);

  ColliderShape shape() const override;
  void inspect(Inspector& in) override;

private:
  float radius_ = 0.5f;
};

} // namespace dr
