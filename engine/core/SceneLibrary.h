#pragma once
// Scenes by name: each is a builder that creates the scene's objects into an empty engine.
// Owned by the Engine, which does the loading (see Engine::loadScene).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dr {

class Engine;

class SceneLibrary {
public:
  using Builder = std::function<void(Engine&)>;

  void add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
  bool has(const std::string& name) const { return builders_.count(name) != 0; }
  const Builder* find(const std::string& name) const;
  std::vector<std::string> names() const;

private:
  std::map<std::string, Builder> builders_;
};

// A scene being loaded in the background. Progress climbs to 0.9 over a few frames and stays there
// until `allowActivation` is set; the switch then happens at the end of that frame and progress
// becomes 1.
class SceneLoad {
public:
  explicit SceneLoad(std::string scene) : scene_(std::move(scene)) {}
  const std::string& scene() const { return scene_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowActivation = false;

private:
  friend class Engine;
  std::string scene_;
  float progress_ = 0.0f;
  bool done_ = false;
};

} // namespace dr
