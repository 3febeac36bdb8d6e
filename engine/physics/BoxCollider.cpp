/*
 * Stores edge lengths made positive and at least 0.001, then hands out half of each, since Bullet
 * measures a box from its centre.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace dr {

void BoxCollider::setSize(Vec3 size) {
  size_ = glm::max(Vec3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)), Vec3(0.001f));
  shapeChanged();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.halfExtents = 0.5f * size_;
  return s;
}

void BoxCollider::inspect(Inspector& in) {
  Collider::inspect(in);
  in.field("size", &size_);
}

} // namespace dr
