#include "engine/backends/UiFontSet.h"

namespace dr {

ImFont* UiFontSet::pick(bool wantBold, float pixels) const {
  const std::vector<Bake>& faces = wantBold && !bold.empty() ? bold : (regular.empty() ? bold : regular);
  if (faces.empty()) return nullptr;
  // The smallest bake at least as large (down-scaling keeps edges crisp), else the largest.
  for (const Bake& b : faces)
    if (b.size >= pixels * 0.95f) return b.font;
  return faces.back().font;
}

} // namespace dr
