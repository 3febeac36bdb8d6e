/*
 * Writes both rows for each pair, so a lookup may start from either layer and get the same answer.
 */
#include "engine/physics/CollisionLayers.h"

namespace dr {

void CollisionLayers::setCollide(int a, int b, bool on) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
  if (on) {
    rows_[a] |= layerBit(b);
    rows_[b] |= layerBit(a);
  } else {
    rows_[a] &= ~layerBit(b);
    rows_[b] &= ~layerBit(a);
  }
}

} // namespace dr
