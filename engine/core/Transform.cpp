/*
 * Stores position, rotation and scale relative to the parent and works out world values by walking
 * up the parent links. The world setters go the other way and turn their argument into local
 * values. No world value is cached, so moving a parent needs no update of its children.
 * setParent() changes both ends of a link together, parent_ here and children_ in the parent.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace dr {

Mat4 Transform::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Mat4 Transform::worldMatrix() const {
  return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(Quat world) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vec3 Transform::transformPoint(Vec3 local) const {
  // Each level's scale, turn and move in turn: the point the matrices give, without building them
  // (the race asks for children's places every physics step).
  Vec3 p = local;
  // Without rotation, scale 2 and position (1, 0, 0) turn local (3, 0, 0) into 2 * 3 + 1 = 7 on x,
  // which is then the input for the parent's level.
  for (const Transform* t = this; t; t = t->parent_)
    p = t->localPosition_ + t->localRotation_ * (t->localScale_ * p);
  return p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(worldMatrix()) * Vec4(world, 1.0f));
}

void Transform::translate(Vec3 offset, Space space) {
  const Vec3 worldOffset = space == Space::Self ? rotation() * offset : offset;
  setPosition(position() + worldOffset);
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  const Quat delta = quatFromEulerDegrees(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    localRotation_ = glm::normalize(localRotation_ * delta);
  else
    setRotation(delta * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) { setRotation(lookRotation(target - position(), worldUp)); }

bool Transform::isChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as its own child; setParent() relies on that to refuse
  // itself as parent.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::setParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return true;
  if (parent && parent->isChildOf(*this)) return false;
  // Read while the old parent is still linked; after relinking, these calls would give a different
  // pose.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  if (parent_) parent_->detachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    setPosition(worldPos);
    setRotation(worldRot);
    // World scale 4 under a parent scale of 2 gives local 2. Where the parent's scale is 0, the
    // world value is used as it is instead of dividing.
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    localScale_ =
        Vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
             ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
  }
  owner_.hierarchyChanged();
  return true;
}

void Transform::detachChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first match wins with no way back: if two children are called a, the path a/b looks only
    // in the first.
    for (Transform* c : at->children_)
      if (c->owner_.name() == part && !c->owner_.destroyed()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this transform and gives nullptr.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform* Transform::findDeep(std::string_view name) const {
  for (Transform* c : children_) {
    // A destroyed child is passed over, but its descendants are still searched.
    if (c->owner_.name() == name && !c->owner_.destroyed()) return c;
    if (Transform* t = c->findDeep(name)) return t;
  }
  return nullptr;
}

} // namespace dr
