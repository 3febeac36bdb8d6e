#pragma once
// A rectangle on the window in pixels, origin at the top-left corner, y growing downwards. Layout and
// drawing use it; pointer positions arrive bottom-left based and are flipped before they meet one.

#include "engine/core/Math.h"

namespace dr {

struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges inclusive on the top-left, exclusive on the bottom-right, so that abutting rects never
  // both claim a point.
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }

  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

} // namespace dr
