#pragma once
// One mesh to draw this frame: what, with which material, where.

#include "engine/core/Math.h"
#include "engine/render/RenderIds.h"

namespace dr {

struct DrawItem {
  MeshId mesh{};
  MaterialId material{}; // unknown or none: plain white lit
  Mat4 world{1.0f};      // mesh space to world space
  Vec4 tint{1.0f};       // multiplies the material colour; lets one material serve many colours
  bool visible = true;
};

} // namespace dr
