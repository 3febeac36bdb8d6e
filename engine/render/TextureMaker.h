#pragma once
// Procedural textures. Every maker is deterministic: the same arguments give the same
// pixels. Sizes are clamped to 1..4096; colours are 0..1 RGBA.

#include "engine/render/Image.h"

#include <cstdint>

namespace dr {

class TextureMaker {
public:
  // `count` bands of a then b, horizontal (varying down the image) unless `vertical`.
  static Image stripes(int width, int height, Vec4 a, Vec4 b, int count, bool vertical = false);
  // Checkerboard with `cellsAcross` cells along the width, square cells.
  static Image checks(int width, int height, Vec4 a, Vec4 b, int cellsAcross);
  // Tileable grainy noise between `dark` and `light`: sand, asphalt, dust.
  static Image noise(int width, int height, Vec4 dark, Vec4 light, std::uint32_t seed);
  // A shirt front: body colour with side stripes, a light patch and `digit` (0-9; other
  // values use their last decimal digit) in `ink` in the middle. Square, `size` wide.
  static Image numberedShirt(int size, Vec4 body, Vec4 trim, Vec4 ink, int digit);
  // Glows with alpha for additive or blended effect quads, white-hot at the centre.
  static Image flame(int size);
  static Image explosion(int size, std::uint32_t seed);
  static Image sparkle(int size);
  // Black disc whose alpha falls off smoothly to 0 at the rim; blob shadows use it.
  static Image softDisc(int size);
};

} // namespace dr
