/*
 * Keeps one map per kind of resource, from name to renderer handle, and fills it on demand. The
 * three building overloads work alike: no renderer gives an invalid handle, a known name its
 * stored one, and otherwise the builder's result is registered.
 */
#include "engine/render/RenderAssets.h"

namespace dr {

MeshId RenderAssets::mesh(const std::string& name, const std::function<Mesh()>& build) {
  if (!renderer_) return {};
  auto it = meshes_.find(name);
  if (it != meshes_.end()) return it->second;
  const MeshId id = renderer_->addMesh(build());
  // Whatever handle came back is kept, so a later request never builds this name again.
  meshes_[name] = id;
  return id;
}

TextureId RenderAssets::texture(const std::string& name, const std::function<Image()>& build) {
  if (!renderer_) return {};
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  const TextureId id = renderer_->addTexture(build());
  textures_[name] = id;
  return id;
}

MaterialId RenderAssets::material(const std::string& name, const std::function<Material()>& build) {
  if (!renderer_) return {};
  auto it = materials_.find(name);
  if (it != materials_.end()) return it->second;
  const MaterialId id = renderer_->addMaterial(build());
  materials_[name] = id;
  return id;
}

MeshId RenderAssets::mesh(const std::string& name) const {
  // Looks the name up without adding an entry, so a later building request still builds.
  auto it = meshes_.find(name);
  return it == meshes_.end() ? MeshId{} : it->second;
}

MaterialId RenderAssets::material(const std::string& name) const {
  auto it = materials_.find(name);
  return it == materials_.end() ? MaterialId{} : it->second;
}

} // namespace dr
