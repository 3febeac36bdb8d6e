#pragma once
// The renderer's own record of what is registered, independent of any GPU: mesh
// bounds and sizes, materials, texture and render-target sizes. Both backends keep
// one, so planning and statistics are identical with and without a GPU.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderIds.h"
#include "engine/render/SlotTable.h"

namespace dr {

struct MeshRecord {
  BoundingSphere bounds;
  std::uint32_t indexCount = 0;
  MeshId lowDetail{};             // drawn instead beyond lowDetailDistance, if set
  float lowDetailDistance = 0.0f; // units from the camera
  BoundingBox box;
};

struct TextureRecord {
  int width = 0;
  int height = 0;
  RenderTargetId owner; // set for a render target's colour texture
};

struct RenderTargetRecord {
  int width = 0;
  int height = 0;
  TextureId colour;
};

class ResourceRegistry {
public:
  SlotTable<MeshId, MeshRecord> meshes;
  SlotTable<TextureId, TextureRecord> textures;
  SlotTable<MaterialId, Material> materials;
  SlotTable<RenderTargetId, RenderTargetRecord> targets;

  // Shapes and materials the renderer itself uses for shadows and effect quads.
  MeshId effectQuadMesh;
  MeshId shadowMesh;
  TextureId shadowTexture;
  MaterialId shadowMaterial;
};

} // namespace dr
