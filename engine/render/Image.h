#pragma once
// RGBA8 pixel grid: texture data before upload, and screenshots after read-back.
// Rows run top to bottom; pixel (x, y) starts at byte 4 * (y * width + x).

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace dr {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Image() = default;
  // Filled with `fill` (linear 0..1 RGBA, clamped).
  Image(int w, int h, Vec4 fill = Vec4(0.0f));

  bool empty() const { return width <= 0 || height <= 0; }
  // Colour of a pixel as 0..1 RGBA; out-of-range coordinates are clamped to the edge.
  Vec4 at(int x, int y) const;
  void set(int x, int y, Vec4 colour);

  static std::uint8_t toByte(float v);
};

} // namespace dr
