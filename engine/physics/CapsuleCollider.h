#pragma once
// A capsule standing along the object's local y axis: a cylinder of `radius` with half-ball ends,
// `height` metres from end to end (never less than the two ends, 2 × radius). Both can change
// while the collider is in the world.

#include "engine/physics/Collider.h"

namespace dr {

class CapsuleCollider : public Collider {
public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f) {
    setRadius(radius);
    setHeight(height);
  }
  std::string_view className() const override { return "CapsuleCollider"; }

  float radius() const { return radius_; }
  void setRadius(float radius); // at least 1 mm
  float height() const { return height_; }
  void setHeight(float height); // at least 1 mm

  ColliderShape shape() const override;
  void inspect(Inspector& in) override;

private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

} // namespace dr
