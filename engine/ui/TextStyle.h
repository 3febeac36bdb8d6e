#pragma once
// How a piece of text looks: size, colour, where it sits in its rectangle, and the outline that keeps
// it readable over a busy 3D scene. Sizes are in the units of whoever uses the style: reference pixels
// for a UiText on a canvas, window pixels for the immediate-mode pass.

#include "engine/core/Math.h"

namespace dr {

// Nine places in a rectangle: vertical then horizontal.
enum class TextAlign {
  TopLeft,
  TopCentre,
  TopRight,
  MiddleLeft,
  MiddleCentre,
  MiddleRight,
  BottomLeft,
  BottomCentre,
  BottomRight,
};

// 0 left / top, 0.5 centre / middle, 1 right / bottom.
inline float horizontalFactor(TextAlign a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float verticalFactor(TextAlign a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

struct TextStyle {
  float size = 32.0f; // glyph height (font pixel size)
  Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
  TextAlign align = TextAlign::MiddleCentre;
  bool outline = true;
  Vec4 outlineColour{0.16f, 0.07f, 0.02f, 1.0f};
  float outlineWidth = 2.0f; // same units as size
  bool bold = true;
  bool wrap = false;        // break lines at word boundaries to fit the rectangle's width
  bool shrinkToFit = false; // smaller (down to half size) where the lines would leave the rectangle
};

} // namespace dr
