/*
 * Stores colours as bytes and converts them to and from 0..1 floats. Reads outside the grid take
 * the nearest edge pixel, while writes there are dropped.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace dr {

Image::Image(int w, int h, Vec4 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
  // The cast comes first so that the product is computed in size_t, not int.
  pixels.resize(static_cast<std::size_t>(width) * height * 4);
  const std::uint8_t c[4] = {toByte(fill.x), toByte(fill.y), toByte(fill.z), toByte(fill.w)};
  for (std::size_t i = 0; i < pixels.size(); i += 4) std::copy(c, c + 4, pixels.begin() + i);
}

std::uint8_t Image::toByte(float v) {
  // Rounds to nearest: 0.5 gives 127.5, stored as 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Vec4 Image::at(int x, int y) const {
  // An empty image has no edge pixel to clamp to; the upper bound would be -1.
  if (empty()) return Vec4(0.0f);
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::set(int x, int y, Vec4 c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  p[0] = toByte(c.x);
  p[1] = toByte(c.y);
  p[2] = toByte(c.z);
  p[3] = toByte(c.w);
}

} // namespace dr
