/*
 * Computes pictures pixel by pixel from a few numbers and colours, keeping nothing between calls,
 * so the same arguments give the same picture. Each maker first clamps its size, then works out a
 * colour for every pixel and writes it. The round shapes measure distance from the middle in -1..1
 * coordinates and turn it into alpha, so they fade out towards the picture's edge. The shirt is
 * painted in layers, and there the order of the passes decides what stays visible.
 */
#include "engine/render/TextureMaker.h"

#include <stb_perlin.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dr {
namespace {

// Zero and negative sizes become 1, which keeps the divisions by size valid; 4096 is also the most
// Renderer::addTexture accepts.
int clampSize(int s) { return std::clamp(s, 1, 4096); }

// An S-curve from 0 at e0 to 1 at e1, level at both ends: a quarter of the way gives 0.16, halfway
// 0.5. e0 and e1 must differ, as their difference is the divisor.
float smooth01(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Per-pixel hash for fine grain (no state, so results never depend on call order).
float hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so overflow here is part of the mixing.
  std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Only 24 bits are kept because a float holds those exactly; the result can be both 0 and 1.
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

// Normalised coordinates from the centre: -1..1 across the image.
Vec2 centred(int x, int y, int size) {
  // The half samples pixel middles, which keeps pictures symmetric: at size 4 the columns lie at
  // -0.75, -0.25, 0.25 and 0.75.
  return {(static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f,
          (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f};
}

// Draws a decimal digit with the built-in segment font, scaled into the box.
void drawDigit(Image& img, int digit, int x0, int y0, int boxW, int boxH, Vec4 ink) {
  char text[2] = {static_cast<char>('0' + digit), 0};
  float quads[4 * 4 * 64]; // 16 bytes per vertex, 4 vertices per quad
  const int count = stb_easy_font_print(0, 0, text, nullptr, quads, sizeof(quads));
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  // Here q counts vertices of four floats each, x first and then y; in the drawing loop below it
  // counts quads of sixteen.
  for (int q = 0; q < count * 4; ++q) {
    minX = std::min(minX, quads[q * 4]);
    maxX = std::max(maxX, quads[q * 4]);
    minY = std::min(minY, quads[q * 4 + 1]);
    maxY = std::max(maxY, quads[q * 4 + 1]);
  }
  // Nothing to draw, or no extent to divide by when scaling.
  if (count == 0 || maxX <= minX || maxY <= minY) return;
  // The smaller ratio keeps the digit's proportions. A 4 x 8 digit in a 40 x 40 box is scaled by 5
  // to 20 x 40 and centred with 10 free on either side.
  const float scale = std::min(boxW / (maxX - minX), boxH / (maxY - minY));
  const float offX = x0 + (boxW - (maxX - minX) * scale) * 0.5f;
  const float offY = y0 + (boxH - (maxY - minY) * scale) * 0.5f;
  for (int q = 0; q < count; ++q) {
    const float* v = &quads[q * 16];
    // Floats 0 and 8 are the x of opposite corners, 1 and 9 their y; min and max make the corner
    // order irrelevant.
    const float qx0 = (std::min(v[0], v[8]) - minX) * scale + offX,
                qx1 = (std::max(v[0], v[8]) - minX) * scale + offX;
    const float qy0 = (std::min(v[1], v[9]) - minY) * scale + offY,
                qy1 = (std::max(v[1], v[9]) - minY) * scale + offY;
    // Rounding outwards keeps thin strokes: a quad from 3.2 to 3.6 still fills pixel 3.
    for (int y = static_cast<int>(std::floor(qy0)); y < static_cast<int>(std::ceil(qy1)); ++y)
      for (int x = static_cast<int>(std::floor(qx0)); x < static_cast<int>(std::ceil(qx1)); ++x)
        img.set(x, y, ink);
  }
}

} // namespace

Image TextureMaker::stripes(int width, int height, Vec4 a, Vec4 b, int count, bool vertical) {
  width = clampSize(width);
  height = clampSize(height);
  count = std::max(count, 1);
  Image img(width, height);
  const int span = vertical ? width : height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int along = vertical ? x : y;
      // `count` is the number of colour pairs, hence the 2. With 64 pixels and a count of 4, bands
      // are 8 wide, and pixel 20 falls in band 2, colour a. Multiplying before dividing spreads
      // uneven sizes over the bands.
      const int band = along * count * 2 / span;
      img.set(x, y, band % 2 == 0 ? a : b);
    }
  return img;
}

Image TextureMaker::checks(int width, int height, Vec4 a, Vec4 b, int cellsAcross) {
  width = clampSize(width);
  height = clampSize(height);
  // Taken from the width for both directions, so cells are square. It rounds down: 100 pixels with
  // 8 cells gives cells of 12 and a ninth column of 4.
  const int cell = std::max(1, width / std::max(cellsAcross, 1));
  Image img(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) img.set(x, y, ((x / cell + y / cell) % 2 == 0) ? a : b);
  return img;
}

Image TextureMaker::noise(int width, int height, Vec4 dark, Vec4 light, std::uint32_t seed) {
  width = clampSize(width);
  height = clampSize(height);
  Image img(width, height);
  // The smooth noise sees only the low byte while the grain uses the whole seed, so seeds 1 and
  // 257 differ in grain alone.
  const int perlinSeed = static_cast<int>(seed & 0xff);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Wrapped octaves keep the texture tileable; a per-pixel hash adds grain.
      float n = 0.0f, amp = 0.5f;
      for (int octave = 0, freq = 4; octave < 4; ++octave, freq *= 2, amp *= 0.5f) {
        // Coordinates run from 0 to freq and the noise wraps at freq, so the last column leads
        // back into the first.
        const float fx = static_cast<float>(x) / width * freq, fy = static_cast<float>(y) / height * freq;
        n += amp * stb_perlin_noise3_wrap_nonpow2(fx, fy, 0.5f + octave, freq, freq, 0,
                                                  static_cast<unsigned char>(perlinSeed + octave));
      }
      const float grain = hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) - 0.5f;
      // Grain of -0.5..0.5 shifts the mix by at most 0.125 either way; the clamp catches sums
      // beyond the two colours.
      const float t = std::clamp(0.5f + n * 0.9f + grain * 0.25f, 0.0f, 1.0f);
      img.set(x, y, glm::mix(dark, light, t));
    }
  return img;
}

Image TextureMaker::numberedShirt(int size, Vec4 body, Vec4 trim, Vec4 ink, int digit) {
  // At 16 pixels a stripe, a tenth of the size, is still one pixel wide.
  size = std::max(clampSize(size), 16);
  // Reduces any number to its last digit: 37 gives 7 and -12 gives 2.
  digit = std::abs(digit) % 10;
  Image img(size, size, body);
  const int stripe = size / 10;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // At size 100 the side stripes cover columns 10..19 and 80..89, and the collar rows 0..9.
      const bool side = (x >= stripe && x < 2 * stripe) || (x >= size - 2 * stripe && x < size - stripe);
      const bool collar = y < stripe;
      if (side || collar) img.set(x, y, trim);
    }
  // Light round patch so the number reads on any body colour.
  const Vec4 patch = glm::mix(body, Vec4(1.0f), 0.8f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Moves the patch down by 0.1, a twentieth of the picture, the same as the size / 20 added
      // to the digit below; change both together.
      const Vec2 p = centred(x, y, size) - Vec2(0.0f, 0.1f);
      if (glm::length(p) < 0.52f) img.set(x, y, patch);
    }
  const int box = size * 46 / 100;
  drawDigit(img, digit, (size - box) / 2, (size - box) / 2 + size / 20, box, box, ink);
  return img;
}

Image TextureMaker::flame(int size) {
  size = clampSize(size);
  Image img(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Vec2 p = centred(x, y, size);
      // Teardrop: narrower towards the top of the image (row 0).
      const float narrow = 1.0f + 0.8f * std::clamp(-p.y, 0.0f, 1.0f);
      // Stretching x makes the edge come sooner: at y = -0.5 the factor is 1.4, so distance 1 is
      // reached at x = 0.62 instead of 0.87.
      p.x *= narrow;
      const float d = glm::length(p);
      const float core = 1.0f - smooth01(0.0f, 0.45f, d);
      const float body = 1.0f - smooth01(0.2f, 1.0f, d);
      const Vec3 c = glm::mix(Vec3(0.9f, 0.2f, 0.02f),
                              glm::mix(Vec3(1.0f, 0.65f, 0.1f), Vec3(1.0f, 0.97f, 0.8f), core), body);
      // Squaring makes the rim thinner than the colour fade: a body of 0.5 gives an alpha of 0.25.
      img.set(x, y, Vec4(c, body * body));
    }
  return img;
}

Image TextureMaker::explosion(int size, std::uint32_t seed) {
  size = clampSize(size);
  Image img(size, size);
  const int perlinSeed = static_cast<int>(seed & 0xff);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Vec2 p = centred(x, y, size);
      const float d = glm::length(p);
      // Only the cosine and sine of the angle reach the noise, so its jump from pi to -pi leaves
      // no seam on the left.
      const float angle = std::atan2(p.y, p.x);
      // Ragged rim: the radius wobbles with angle-driven noise.
      const float wobble =
          stb_perlin_noise3_wrap_nonpow2(std::cos(angle) * 2.0f + 3.0f, std::sin(angle) * 2.0f + 3.0f,
                                         d * 3.0f, 0, 0, 0, static_cast<unsigned char>(perlinSeed));
      // For a wobble within -1..1 the rim lies between 0.55 and 0.95, inside the picture's edge.
      // Alpha is full out to half the rim and 0 from the rim on.
      const float rim = 0.75f + 0.2f * wobble;
      const float a = 1.0f - smooth01(rim * 0.5f, rim, d);
      const float heat = 1.0f - smooth01(0.0f, rim, d);
      const Vec3 c =
          glm::mix(Vec3(0.6f, 0.12f, 0.03f),
                   glm::mix(Vec3(1.0f, 0.55f, 0.1f), Vec3(1.0f, 0.95f, 0.7f), heat * heat), std::sqrt(heat));
      img.set(x, y, Vec4(c, a));
    }
  return img;
}

Image TextureMaker::sparkle(int size) {
  size = clampSize(size);
  Image img(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Vec2 p = centred(x, y, size);
      const float d = glm::length(p);
      // The cube gathers the glow in the middle: halfway out only 0.125 is left.
      const float glow = std::pow(std::max(0.0f, 1.0f - d), 3.0f);
      // Four thin rays along the axes.
      const float rays = std::max(std::exp(-std::fabs(p.x) * 40.0f), std::exp(-std::fabs(p.y) * 40.0f)) *
                         std::max(0.0f, 1.0f - d);
      // Glow and rays each approach 1 at the centre, so the sum needs the clamp. A ray is down to
      // about 0.02 at 0.1 from its axis.
      const float a = std::clamp(glow + rays, 0.0f, 1.0f);
      img.set(x, y, Vec4(1.0f, 0.95f, 0.8f, a));
    }
  return img;
}

Image TextureMaker::softDisc(int size) {
  size = clampSize(size);
  Image img(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = glm::length(centred(x, y, size));
      // The colour is plain black and alpha carries the shape: full up to 0.25, 0.5 at 0.625, and
      // 0 from 1 outwards, so the corners are clear.
      img.set(x, y, Vec4(0.0f, 0.0f, 0.0f, 1.0f - smooth01(0.25f, 1.0f, d)));
    }
  return img;
}

} // namespace dr
