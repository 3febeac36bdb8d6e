#pragma once
// Everything one camera may see: the scene's items and its light. Built by the caller
// each frame (or kept and edited) and passed to Renderer::drawView for every camera.
// The renderer only reads it.

#include "engine/render/BlobShadow.h"
#include "engine/render/DrawItem.h"
#include "engine/render/EffectQuad.h"
#include "engine/render/Lighting.h"

#include <vector>

namespace dr {

struct FrameContent {
  Lighting lighting;
  std::vector<DrawItem> items;
  std::vector<BlobShadow> shadows;
  std::vector<EffectQuad> effects;

  void clear() {
    items.clear();
    shadows.clear();
    effects.clear();
  }
};

} // namespace dr
