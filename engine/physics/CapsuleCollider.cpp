/*
 * Keeps the capsule's two dimensions positive and tells the base class only when one really
 * changes, so setting the same value again costs no rebuild.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace dr {

void CapsuleCollider::setRadius(float radius) {
  // The sign is dropped first: -0.4 becomes 0.4, and 0 becomes 0.001.
  const float r = std::max(0.001f, std::fabs(radius));
  if (r == radius_) return;
  radius_ = r;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  const float h = std::max(0.001f, std::fabs(height));
  if (h == height_) return;
  height_ = h;
  shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius_;
  s.height = height_;
  return s;
}

void CapsuleCollider::inspect(Inspector& in) {
  Collider::inspect(in);
  in.field("radius", &radius_);
  in.field("height", &height_);
}

} // namespace dr
