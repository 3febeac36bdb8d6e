#include "engine/render/MotionBlurRegion.h"

#include "engine/render/CameraInfo.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace dr {
namespace {

// Nearer the camera's plane than this (units) a corner counts as reaching across it.
constexpr float kMinDepth = 1e-3f;

// Stands for a picture without bound: far larger than any picture, small enough to add to.
ViewportRect everything() { return {-1e6f, -1e6f, 2e6f, 2e6f}; }

float largestScale(const Mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

} // namespace

// The planes through the eye that touch the sphere bound its picture exactly; per axis they only
// depend on the circle the sphere makes in that axis' plane with the view direction.
ViewportRect MotionBlurRegion::ofSphere(const BoundingSphere& sphere, const Mat4& modelView,
                                        const Mat4& projection) {
  const Vec3 c = Vec3(modelView * Vec4(sphere.centre, 1.0f));
  const float r = sphere.radius * largestScale(modelView);
  if (!std::isfinite(c.x + c.y + c.z) || !std::isfinite(r)) return everything();
  if (c.z + r < kMinDepth) return {0.0f, 0.0f, 0.0f, 0.0f};
  if (c.z - r < kMinDepth) return everything();
  const auto range = [&](float across, float scale, float offset) {
    // The touching lines' slopes (across / depth) of the circle at (across, c.z).
    const float root = r * std::sqrt(across * across + c.z * c.z - r * r);
    const float depth = c.z * c.z - r * r;
    const float a = (across * c.z - root) / depth * scale + offset,
                b = (across * c.z + root) / depth * scale + offset;
    return Vec2(0.5f + 0.5f * std::min(a, b), 0.5f + 0.5f * std::max(a, b));
  };
  // A perspective projection: clip x = [0][0] x + [2][0] z, clip y = [1][1] y + [2][1] z, w = z.
  const Vec2 u = range(c.x, projection[0][0], projection[2][0]);
  const Vec2 v = range(c.y, projection[1][1], projection[2][1]);
  return {u.x, v.x, u.y - u.x, v.y - v.x};
}

ViewportRect MotionBlurRegion::ofMovingObject(const BoundingSphere& sphere, const Mat4& model,
                                              const Mat4& prevModel, const CameraInfo& camera) {
  const ViewportRect now = ofSphere(sphere, camera.ViewMatrix * model, camera.ProjectionMatrix);
  const ViewportRect before =
      ofSphere(sphere, camera.PrevViewMatrix * prevModel, camera.PrevProjectionMatrix);
  // Stretched from behind the camera to in front of it, the silhouette crosses the camera's plane.
  if (empty(now) != empty(before)) return {0.0f, 0.0f, 1.0f, 1.0f};
  return clip(unite(now, before));
}

ViewportRect MotionBlurRegion::unite(const ViewportRect& a, const ViewportRect& b) {
  if (empty(a)) return b;
  if (empty(b)) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

ViewportRect MotionBlurRegion::clip(const ViewportRect& a) {
  if (empty(a)) return {0.0f, 0.0f, 0.0f, 0.0f};
  const float x0 = std::max(a.x, 0.0f), y0 = std::max(a.y, 0.0f);
  const float x1 = std::min(a.x + a.width, 1.0f), y1 = std::min(a.y + a.height, 1.0f);
  if (!(x1 > x0) || !(y1 > y0)) return {0.0f, 0.0f, 0.0f, 0.0f};
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect MotionBlurRegion::pixels(const ViewportRect& area, int width, int height, int margin) {
  if (empty(area) || width <= 0 || height <= 0) return {};
  // Kept near the picture first, so the pixel counts cannot overflow.
  const auto low = [&](float f, int size) {
    return std::clamp(static_cast<int>(std::floor(std::clamp(f, -1.0f, 2.0f) * size)) - margin, 0, size);
  };
  const auto high = [&](float f, int size) {
    return std::clamp(static_cast<int>(std::ceil(std::clamp(f, -1.0f, 2.0f) * size)) + margin, 0, size);
  };
  const int x0 = low(area.x, width), y0 = low(area.y, height);
  const int x1 = std::max(x0, high(area.x + area.width, width));
  const int y1 = std::max(y0, high(area.y + area.height, height));
  return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace dr
