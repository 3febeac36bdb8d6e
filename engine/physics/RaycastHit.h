#pragma once
// The closest thing a ray met. Pointers are valid until the objects are destroyed; copy what
// you need before the end of the frame.

#include "engine/core/Math.h"

namespace dr {

class Collider;
class SceneObject;

struct RaycastHit {
  Vec3 point{0.0f};      // world position where the ray met the surface
  Vec3 normal{0.0f};     // surface normal there, unit length, facing the ray
  float distance = 0.0f; // from the ray origin, engine units
  Collider* collider = nullptr;
  SceneObject* object = nullptr; // the collider's object
  SceneObject* body = nullptr;   // the object of its rigid body, or `object` when it has none
  SceneObject* root = nullptr;   // the topmost ancestor of `object`
};

} // namespace dr
