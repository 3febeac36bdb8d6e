#pragma once
// What the renderer did since Renderer::beginFrame, over all views of the frame.
// Shadows and effect quads count as items. submitted = culled + rejected + drawn.

#include <cstdint>

namespace dr {

struct RenderStats {
  int views = 0;
  int itemsSubmitted = 0;
  int itemsCulled = 0;   // hidden, outside the view frustum or beyond the far clip
  int itemsRejected = 0; // unknown mesh handle
  int itemsDrawn = 0;
  int drawCalls = 0; // instanced batches plus full-screen passes (sky, effects, tint)
  std::int64_t triangles = 0;

  RenderStats& operator+=(const RenderStats& o) {
    views += o.views;
    itemsSubmitted += o.itemsSubmitted;
    itemsCulled += o.itemsCulled;
    itemsRejected += o.itemsRejected;
    itemsDrawn += o.itemsDrawn;
    drawCalls += o.drawCalls;
    triangles += o.triangles;
    return *this;
  }
};

} // namespace dr
