/*
 * Calls registerBuiltins() when constructed; a pixel read empties the image and fails.
 */
#include "engine/render/NullRenderer.h"

namespace dr {

NullRenderer::NullRenderer() { registerBuiltins(); }

bool NullRenderer::readPixels(Image& out) {
  out = Image();
  fail("readPixels: the null renderer has no pixels");
  return false;
}

} // namespace dr
