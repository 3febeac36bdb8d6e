#pragma once
// Templates and loadable resources: builders, registered by name, that make an object tree and
// return its root. "Making a copy" runs the builder again. Owned by the Engine.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dr {

class Engine;
class SceneObject;

class PrefabLibrary {
public:
  using Builder = std::function<SceneObject&(Engine&)>;

  // Replaces a builder of the same name.
  void add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
  bool has(const std::string& name) const { return builders_.count(name) != 0; }
  const Builder* find(const std::string& name) const;
  std::vector<std::string> names() const;

private:
  std::map<std::string, Builder> builders_;
};

} // namespace dr
