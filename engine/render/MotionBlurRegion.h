#pragma once
// Where on the picture the per-object motion blur can change anything: a moving object's velocity
// is drawn only over its silhouette stretched between where it is and where it was a frame ago,
// and the blur leaves every pixel without velocity as it is. Areas are in 0..1 of the picture from
// its lower-left corner (a ViewportRect); an empty one has no width or no height.

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"

namespace dr {

class CameraInfo;
struct PixelRect;

class MotionBlurRegion {
public:
  // The area a mesh-space `box` covers, seen through `modelView` (mesh to view space, the camera
  // looking along +z) and `projection` (a perspective one, w = view depth), not cut to the
  // picture: off it, it lies beyond 0..1. Empty when the box is wholly behind the camera; far
  // larger than the picture when it reaches across the camera's plane, where it has no bound.
  static ViewportRect ofBox(const BoundingBox& box, const Mat4& modelView, const Mat4& projection);
  // What a moving object's velocity can cover, cut to the picture: the box at `model` through
  // the camera's matrices now and at `prevModel` through last frame's, and all between.
  static ViewportRect ofMovingObject(const BoundingBox& box, const Mat4& model, const Mat4& prevModel,
                                     const CameraInfo& camera);
  // How far the box's corners moved on a width x height picture since last frame, in pixels, the
  // farthest of them: no point of the mesh moved farther (movement is linear across the box).
  // Without bound when a corner is at or behind the camera's plane.
  static float largestShift(const BoundingBox& box, const Mat4& model, const Mat4& prevModel,
                            const CameraInfo& camera, int width, int height);
  // The smallest area holding both; an empty one adds nothing.
  static ViewportRect unite(const ViewportRect& a, const ViewportRect& b);
  // The part of `a` on the picture (0..1).
  static ViewportRect clip(const ViewportRect& a);
  static bool empty(const ViewportRect& a) { return !(a.width > 0.0f) || !(a.height > 0.0f); }
  // The pixels of a width x height picture that `area` touches, grown by `margin` pixels on every
  // side and kept inside the picture. Empty area: no pixels.
  static PixelRect pixels(const ViewportRect& area, int width, int height, int margin);
};

} // namespace dr
