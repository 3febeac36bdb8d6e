#pragma once
// Where a scene object is: position, rotation and scale relative to its parent, and the parent
// and ordered children that make the hierarchy. World values are derived from the chain of parents
// on every query. Positions in engine units, angles in degrees. Owned by its SceneObject.

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace dr {

class SceneObject;

enum class Space { Self, World };

class Transform {
public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) { localRotation_ = glm::normalize(q); }
  Vec3 localEulerAngles() const { return eulerDegreesFromQuat(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) { localRotation_ = quatFromEulerDegrees(degrees); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return eulerDegreesFromQuat(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(quatFromEulerDegrees(degrees)); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  // Local-to-world matrix including scale.
  Mat4 worldMatrix() const;
  Mat4 localMatrix() const;

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const; // a world point into this object's local space
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  // Moves by `offset` along this object's own axes (Space::Self) or the world's.
  void translate(Vec3 offset, Space space = Space::Self);
  // Rotates by Euler degrees about own or world axes.
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  // Turns so that forward points at `target` (world point).
  void lookAt(Vec3 target, Vec3 worldUp = kUp);

  Transform* parent() const { return parent_; }
  // Re-parents; keeps the world pose when `keepWorldPose`, else keeps the local values.
  // Refuses a parent that is this object or one of its descendants.
  bool setParent(Transform* parent, bool keepWorldPose = true);
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  Transform& root();
  bool isChildOf(const Transform& ancestor) const;

  // A direct child by name, or a path of names "a/b/c"; inactive children are found too.
  Transform* find(std::string_view path) const;
  // Depth-first search of all descendants by name.
  Transform* findDeep(std::string_view name) const;

private:
  friend class SceneObject;
  friend class Engine;
  void detachChild(Transform* child);

  SceneObject& owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = identityRotation();
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

} // namespace dr
