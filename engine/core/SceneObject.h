#pragma once
// An object in a scene: a name, a tag, a physics layer (0..31), an active flag, a transform and an
// ordered list of components. Objects are created and destroyed through the Engine, which owns them;
// a destroyed object stops receiving callbacks at once and is freed at the end of the frame.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dr {

class Engine;

class SceneObject {
public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Engine& engine() const { return engine_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool hasTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // Layers outside 0..31 are clamped.
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const;
  // A descendant by path of names "a/b/c" (inactive ones too), or nullptr.
  SceneObject* child(std::string_view path) const;
  // Path from the scene root: "bikeParent/tallguy".
  std::string path() const;

  bool destroyed() const { return destroyed_; }
  // Its place in the order its engine made objects: a later object has a larger serial. Never
  // reused, so it names this object even after it is gone.
  std::uint64_t serial() const { return serial_; }
  bool keptAcrossLoads() const { return kept_; }

  template <class T, class... Args> T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  template <class T> T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // This object or a descendant (depth first); inactive descendants only when asked.
  template <class T> T* getInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_)
      if (T* t = get<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->object().template getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  // This object or the nearest ancestor carrying T.
  template <class T> T* getInParent() const {
    for (const SceneObject* o = this; o; o = o->parent())
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Engine use.
  void hierarchyChanged();

private:
  friend class Engine;
  void attach(std::unique_ptr<Component> component);
  void refreshActive(bool parentActive);

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool kept_ = false;
  std::uint64_t serial_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

} // namespace dr
