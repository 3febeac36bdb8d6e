#pragma once
// Meshes, textures and materials by name, so that game code can ask for "road" or "sand" without
// knowing whether a renderer exists. Without a renderer (headless) every lookup succeeds with an
// invalid handle and nothing is built, which keeps headless runs cheap. Builders run once, on the
// first request of a name.

#include "engine/render/Renderer.h"

#include <functional>
#include <map>
#include <string>

namespace dr {

class RenderAssets {
public:
  explicit RenderAssets(Renderer* renderer = nullptr) : renderer_(renderer) {}

  Renderer* renderer() const { return renderer_; }

  MeshId mesh(const std::string& name, const std::function<Mesh()>& build);
  TextureId texture(const std::string& name, const std::function<Image()>& build);
  MaterialId material(const std::string& name, const std::function<Material()>& build);
  // Already made ones (invalid when unknown or headless).
  MeshId mesh(const std::string& name) const;
  MaterialId material(const std::string& name) const;

private:
  Renderer* renderer_;
  std::map<std::string, MeshId> meshes_;
  std::map<std::string, TextureId> textures_;
  std::map<std::string, MaterialId> materials_;
};

} // namespace dr
