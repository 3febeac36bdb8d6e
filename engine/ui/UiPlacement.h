#pragma once
// Where a UI element sits inside its parent's rectangle, in reference pixels of its canvas.
//
// Anchors are normalised points of the parent (0,0 top-left, 1,1 bottom-right). When both anchors
// coincide the element keeps a fixed `size`; when they differ the element stretches with the parent and
// `size` is added to the anchors' span (negative to inset). The pivot is the element's own normalised
// point that is placed `position` reference pixels (+x right, +y down) from the anchors' point.

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace dr {

namespace anchor {
inline const Vec2 kTopLeft{0.0f, 0.0f};
inline const Vec2 kTopCentre{0.5f, 0.0f};
inline const Vec2 kTopRight{1.0f, 0.0f};
inline const Vec2 kMiddleLeft{0.0f, 0.5f};
inline const Vec2 kCentre{0.5f, 0.5f};
inline const Vec2 kMiddleRight{1.0f, 0.5f};
inline const Vec2 kBottomLeft{0.0f, 1.0f};
inline const Vec2 kBottomCentre{0.5f, 1.0f};
inline const Vec2 kBottomRight{1.0f, 1.0f};
} // namespace anchor

struct UiPlacement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0.0f, 0.0f};
  Vec2 size{100.0f, 100.0f};

  // A fixed-size element whose pivot is its anchor: at(anchor::kBottomRight, {-20, -20}, {200, 80})
  // keeps a 200×80 box 20 px in from the bottom-right corner.
  static UiPlacement at(Vec2 anchorAndPivot, Vec2 position, Vec2 size);
  // Fills the parent, inset by the given reference pixels on each side.
  static UiPlacement stretch(float left = 0.0f, float top = 0.0f, float right = 0.0f, float bottom = 0.0f);
  // Spans the parent's width at a fixed height, anchored to the top (0), middle (0.5) or bottom (1).
  static UiPlacement band(float vertical, float offset, float height, float left = 0.0f, float right = 0.0f);

  // The element's rectangle in window pixels, given its parent's and the canvas scale (window pixels
  // per reference pixel). A negative extent collapses to zero width or height.
  ScreenRect resolve(const ScreenRect& parent, float scale) const;
};

} // namespace dr
