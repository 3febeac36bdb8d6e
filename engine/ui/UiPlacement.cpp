/*
 * Fills in placements for common cases and turns a placement into window pixels. resolve()
 * multiplies position and size by the scale, while anchors and pivot stay fractions of the parent
 * and of the element.
 */
#include "engine/ui/UiPlacement.h"

#include <algorithm>

namespace dr {

UiPlacement UiPlacement::at(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
  UiPlacement p;
  p.anchorMin = p.anchorMax = p.pivot = anchorAndPivot;
  p.position = position;
  p.size = size;
  return p;
}

UiPlacement UiPlacement::stretch(float left, float top, float right, float bottom) {
  UiPlacement p;
  p.anchorMin = {0.0f, 0.0f};
  p.anchorMax = {1.0f, 1.0f};
  p.pivot = {0.5f, 0.5f};
  // stretch(10, 0, 30, 0) in a parent 200 wide at scale 1: size −40 leaves 160, position −10 puts
  // the pivot at 90, so the element runs from 10 to 170.
  p.size = {-(left + right), -(top + bottom)};
  // The pivot sits halfway between the insets, so offset it by half their difference.
  p.position = {(left - right) * 0.5f, (top - bottom) * 0.5f};
  return p;
}

UiPlacement UiPlacement::band(float vertical, float offset, float height, float left, float right) {
  UiPlacement p;
  p.anchorMin = {0.0f, vertical};
  p.anchorMax = {1.0f, vertical};
  p.pivot = {0.5f, vertical};
  p.size = {-(left + right), height};
  p.position = {(left - right) * 0.5f, offset};
  return p;
}

ScreenRect UiPlacement::resolve(const ScreenRect& parent, float scale) const {
  const Vec2 spanMin = parent.min() + anchorMin * parent.size();
  const Vec2 spanMax = parent.min() + anchorMax * parent.size();
  // Clamped before the pivot is applied, so an element inset too far collapses onto its pivot
  // point.
  const Vec2 extent = glm::max(spanMax - spanMin + size * scale, Vec2{0.0f});
  const Vec2 pivotAt = spanMin + (spanMax - spanMin) * pivot + position * scale;
  const Vec2 topLeft = pivotAt - pivot * extent;
  return {topLeft.x, topLeft.y, extent.x, extent.y};
}

} // namespace dr
