/*
 * Keeps a sphere's radius and hands it out as a ColliderShape, reporting a change made through
 * setRadius() with shapeChanged().
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace dr {

void SphereCollider::setRadius(float radius) {
  // The sign is dropped, so -2 gives 2, and 0 becomes 0.001.
  radius_ = std::max(0.001f, std::fabs(radius));
  shapeChanged();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius_;
  return s;
}

void SphereCollider::inspect(Inspector& in) {
  Collider::inspect(in);
  in.field("radius", &radius_);
}

} // namespace dr
