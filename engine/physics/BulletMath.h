#pragma once
// Internal to engine/physics: conversions between our math types and Bullet's.

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

namespace dr::bullet {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(Vec3 position, Quat rotation) { return btTransform(toBt(rotation), toBt(position)); }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat fromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

} // namespace dr::bullet
