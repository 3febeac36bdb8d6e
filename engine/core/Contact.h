#pragma once
// What a component learns about a collision or trigger contact. The physics layer fills it in;
// pointers stay valid for the duration of the callback only.

#include "engine/core/Math.h"

namespace dr {

class SceneObject;
class Collider;

struct Contact {
  Collider* otherCollider = nullptr;  // the collider that was touched
  SceneObject* otherObject = nullptr; // its object (tag, name, layer, parent come from here)
  SceneObject* otherBody = nullptr;   // the object of its rigid body, or otherObject without one
  Collider* ownCollider = nullptr;    // our collider in this contact
  Vec3 point{0.0f};                   // world position of a contact point (collisions only)
  Vec3 normal{0.0f};                  // from the other collider towards ours
  Vec3 relativeVelocity{0.0f};        // metres per second
};

} // namespace dr
