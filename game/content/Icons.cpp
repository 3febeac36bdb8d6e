#include "game/content/Icons.h"

#include <algorithm>
#include <cmath>

namespace dr::game {

namespace {

const Vec4 kShell{0.86f, 0.14f, 0.09f, 1.0f};
const Vec4 kShade{0.60f, 0.07f, 0.05f, 1.0f};
const Vec4 kVisor{0.08f, 0.11f, 0.20f, 1.0f};
const Vec4 kGlint{0.55f, 0.70f, 0.95f, 1.0f};
const Vec4 kStripe{0.98f, 0.96f, 0.90f, 1.0f};
const Vec4 kEdge{0.20f, 0.08f, 0.03f, 1.0f};

// How far inside (positive) the helmet's outline a point is, in units of the picture's size: a dome
// with a flat rim at the bottom and the chin reaching a little lower at the front.
float inside(float x, float y) {
  const float dome = 0.40f - std::hypot(x - 0.5f, y - 0.47f);
  const float rim = (x > 0.62f ? 0.84f : 0.79f) - y;
  return std::min(dome, rim);
}

Vec4 over(Vec4 below, Vec4 top, float cover) {
  cover = std::clamp(cover, 0.0f, 1.0f);
  return below * (1.0f - cover) + top * cover;
}

} // namespace

Image helmetIcon(int size) {
  Image img(size, size, Vec4(kEdge.x, kEdge.y, kEdge.z, 0.0f));
  const float px = 1.0f / static_cast<float>(size); // one pixel, for soft edges
  for (int py = 0; py < size; ++py)
    for (int pxl = 0; pxl < size; ++pxl) {
      const float x = (static_cast<float>(pxl) + 0.5f) * px;
      const float y = (static_cast<float>(py) + 0.5f) * px;
      const float d = inside(x, y);
      if (d < -px) continue;
      // Lit from the top left: the shell darkens towards the bottom right.
      Vec4 c = over(kShell, kShade, (x + y - 0.7f) * 1.2f);
      const float band = std::hypot(x - 0.5f, y - 0.47f);
      if (y < 0.45f && band > 0.24f && band < 0.30f) c = kStripe;
      // The visor: a rounded window across the front half.
      const float vx = std::max(0.0f, 0.56f - x), vy = std::max(0.0f, std::fabs(y - 0.5f) - 0.09f);
      if (std::hypot(vx, vy) < 0.04f && x > 0.5f) c = over(kVisor, kGlint, (0.47f - y) * 6.0f);
      c = over(c, kEdge, 1.0f - (d - 0.02f) / px); // a dark ring 0.02 wide at the outline
      c.w = std::clamp(d / px + 1.0f, 0.0f, 1.0f);
      img.set(pxl, py, c);
    }
  return img;
}

} // namespace dr::game
