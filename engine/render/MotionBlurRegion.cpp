#include "engine/render/MotionBlurRegion.h"

#include "engine/render/CameraInfo.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dr {
namespace {

// Nearer the camera's plane than this (units) a corner counts as reaching across it.
constexpr float kMinDepth = 1e-3f;

// Stands for a picture without bound: far larger than any picture, small enough to add to.
ViewportRect everything() { return {-1e6f, -1e6f, 2e6f, 2e6f}; }

} // namespace

// Every corner in front of the camera projects to a point, and the hull of those points holds
// the box's picture.
ViewportRect MotionBlurRegion::ofBox(const BoundingBox& box, const Mat4& modelView, const Mat4& projection) {
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  int behind = 0;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                      i & 4 ? box.max.z : box.min.z);
    const Vec4 view = modelView * Vec4(corner, 1.0f);
    if (!std::isfinite(view.x + view.y + view.z)) return everything();
    if (view.z < kMinDepth) {
      ++behind;
      continue;
    }
    const Vec4 clip = projection * view;
    const Vec2 at = Vec2(0.5f) + 0.5f * Vec2(clip) / clip.w;
    lo = glm::min(lo, at);
    hi = glm::max(hi, at);
  }
  if (behind == 8) return {0.0f, 0.0f, 0.0f, 0.0f};
  if (behind > 0) return everything();
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

ViewportRect MotionBlurRegion::ofMovingObject(const BoundingBox& box, const Mat4& model,
                                              const Mat4& prevModel, const CameraInfo& camera) {
  const ViewportRect now = ofBox(box, camera.ViewMatrix * model, camera.ProjectionMatrix);
  const ViewportRect before = ofBox(box, camera.PrevViewMatrix * prevModel, camera.PrevProjectionMatrix);
  // Stretched from behind the camera to in front of it, the silhouette crosses the camera's plane.
  if (empty(now) != empty(before)) return {0.0f, 0.0f, 1.0f, 1.0f};
  return clip(unite(now, before));
}

float MotionBlurRegion::largestShift(const BoundingBox& box, const Mat4& model, const Mat4& prevModel,
                                     const CameraInfo& camera, int width, int height) {
  const Mat4 now = camera.ProjectionMatrix * camera.ViewMatrix * model;
  const Mat4 before = camera.PrevProjectionMatrix * camera.PrevViewMatrix * prevModel;
  const Vec2 size(static_cast<float>(width), static_cast<float>(height));
  float farthest = 0.0f;
  for (int i = 0; i < 8; ++i) {
    const Vec4 corner(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                      i & 4 ? box.max.z : box.min.z, 1.0f);
    const Vec4 a = now * corner, b = before * corner;
    if (!(a.w > kMinDepth) || !(b.w > kMinDepth)) return std::numeric_limits<float>::infinity();
    farthest = std::max(farthest, glm::length((Vec2(a) / a.w - Vec2(b) / b.w) * 0.5f * size));
  }
  return farthest;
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
