/*
 * Keeps an object's active state in step with its parents and reports changes to the engine.
 * activeSelf_ is the object's own setting, activeInHierarchy_ the result of it and its ancestors'
 * settings. setActive() and Transform::setParent() both go through hierarchyChanged(), which
 * recomputes the object and everything below it.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace dr {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void SceneObject::setTag(std::string tag) {
  tag_ = std::move(tag);
  engine_.tagsChanged();
}

SceneObject* SceneObject::parent() const {
  return transform_.parent() ? &transform_.parent()->object() : nullptr;
}

SceneObject* SceneObject::child(std::string_view path) const {
  Transform* t = transform_.find(path);
  return t ? &t->object() : nullptr;
}

std::string SceneObject::path() const {
  std::string out = name_;
  for (const SceneObject* p = parent(); p; p = p->parent()) out = p->name_ + "/" + out;
  return out;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  hierarchyChanged();
}

void SceneObject::hierarchyChanged() {
  const SceneObject* p = parent();
  refreshActive(p ? p->activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
  const bool now = activeSelf_ && parentActive;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // The flag is set before the engine is told, so activeInHierarchy() already gives the new
    // state; for a destroyed object the engine is not told.
    if (!destroyed_) engine_.objectActiveChanged(*this);
  }
  for (Transform* c : transform_.children()) c->object().refreshActive(activeInHierarchy_);
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  c.engine_ = &engine_;
  components_.push_back(std::move(component));
  // Told last, when the component has its object and engine and is in the list.
  engine_.componentAttached(c);
}

} // namespace dr
