#include "game/content/GameIcon.h"

#include <algorithm>
#include <cmath>

namespace dr::game {
namespace {

// The picture at one point, u and v across and down in 0..1; alpha 0 outside the badge.
Vec4 iconAt(float u, float v) {
  const Vec4 rim{0.24f, 0.13f, 0.06f, 1.0f}; // the HUD's dark brown
  const float dx = u - 0.5f, dy = v - 0.5f;
  const float r = std::sqrt(dx * dx + dy * dy);
  if (r > 0.48f) return Vec4(0.0f);
  if (r > 0.445f) return rim;

  constexpr float horizon = 0.56f;
  Vec4 c;
  if (v < horizon) {
    const float t = std::clamp(v / horizon, 0.0f, 1.0f);
    c = glm::mix(Vec4{0.96f, 0.42f, 0.16f, 1.0f}, Vec4{1.0f, 0.84f, 0.46f, 1.0f}, t * t);
    const float sun = std::hypot(u - 0.5f, v - (horizon - 0.02f));
    if (sun < 0.15f)
      c = glm::mix(Vec4{1.0f, 0.97f, 0.75f, 1.0f}, c, std::clamp((sun - 0.13f) / 0.02f, 0.0f, 1.0f));
  } else {
    const float t = (v - horizon) / (1.0f - horizon);
    c = glm::mix(Vec4{0.95f, 0.76f, 0.47f, 1.0f}, Vec4{0.84f, 0.58f, 0.33f, 1.0f}, t);
    // The road narrows to the point where it meets the horizon; the kerbs follow its edges.
    const float half = 0.3f * t + 0.004f, kerb = half * 0.16f;
    const float side = std::abs(u - 0.5f);
    const float depth = 1.0f / std::max(t, 0.02f); // distance along the road, for the stripes
    if (side < half) {
      c = {0.34f, 0.34f, 0.36f, 1.0f};
      if (side < half * 0.035f + 0.002f && std::fmod(depth, 1.2f) < 0.6f) c = Vec4(0.96f, 0.96f, 0.96f, 1.0f);
    } else if (side < half + kerb) {
      c = std::fmod(depth, 0.8f) < 0.4f ? Vec4{0.86f, 0.12f, 0.10f, 1.0f} : Vec4(0.97f, 0.97f, 0.97f, 1.0f);
    }
  }

  // The rider from behind: the rear wheel, the red shirt with its number disc, the white helmet.
  const auto inEllipse = [&](float cx, float cy, float rx, float ry) {
    const float ex = (u - cx) / rx, ey = (v - cy) / ry;
    return ex * ex + ey * ey <= 1.0f;
  };
  const bool wheel = std::abs(u - 0.5f) < 0.035f && v > 0.70f && v < 0.90f;
  const bool shirt = std::abs(u - 0.5f) < 0.085f - (0.62f - v) * 0.1f && v > 0.52f && v < 0.70f;
  if (wheel) c = {0.08f, 0.08f, 0.09f, 1.0f};
  if (shirt)
    c = inEllipse(0.5f, 0.615f, 0.035f, 0.035f) ? Vec4(0.97f, 0.97f, 0.97f, 1.0f)
                                                : Vec4{0.84f, 0.14f, 0.12f, 1.0f};
  if (inEllipse(0.5f, 0.47f, 0.055f, 0.06f)) c = {0.95f, 0.95f, 0.93f, 1.0f};
  if (std::abs(u - 0.5f) < 0.13f && std::abs(v - 0.55f) < 0.012f)
    c = {0.12f, 0.10f, 0.10f, 1.0f}; // handlebar
  return c;
}

} // namespace

Image paintGameIcon(int size) {
  size = std::clamp(size, 16, 1024);
  constexpr int kSamples = 4; // per pixel each way, for smooth edges
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Vec4 sum(0.0f);
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const Vec4 c = iconAt((x + (sx + 0.5f) / kSamples) / size, (y + (sy + 0.5f) / kSamples) / size);
          sum += Vec4(Vec3(c) * c.w, c.w); // averaged with its alpha, so edges do not darken
        }
      sum /= static_cast<float>(kSamples * kSamples);
      image.set(x, y, sum.w > 0.0f ? Vec4(Vec3(sum) / sum.w, sum.w) : Vec4(0.0f));
    }
  return image;
}

} // namespace dr::game
