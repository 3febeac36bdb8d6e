#pragma once
// The result of planning one view: per-instance data laid out batch after batch, and
// the batches in drawing order. Shared by the OpenGL and null backends.

#include "engine/core/Math.h"
#include "engine/render/RenderIds.h"
#include "engine/render/RenderStats.h"

#include <cstdint>
#include <vector>

namespace dr {

enum class DrawPass : std::uint8_t {
  Opaque,  // grouped by material then mesh
  Shadow,  // blob shadows, blended, after the sky
  Blended, // transparent and additive, back to front
};

// Exactly what the GPU gets per instance: 80 bytes.
struct InstanceData {
  Mat4 model{1.0f};
  Vec4 colour{1.0f}; // material colour times the item tint
};

struct DrawBatch {
  MeshId mesh{};
  MaterialId material{};
  DrawPass pass = DrawPass::Opaque;
  std::uint32_t firstInstance = 0;
  std::uint32_t instanceCount = 0;
};

struct ViewPlan {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Mat4 viewProjection{1.0f};
  Vec3 cameraPosition{0.0f};
  std::vector<InstanceData> instances;
  std::vector<DrawBatch> batches; // Opaque first, then Shadow, then Blended
  RenderStats stats;              // this view only; drawCalls counts batches only
};

} // namespace dr
