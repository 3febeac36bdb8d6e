#pragma once
// Text on an ImGui draw list: broken into lines, each line aligned on its own inside the rectangle,
// an outline drawn as eight (or four diagonal) offset copies below the fill, and a heavier stroke faked by a
// doubled draw when no bold face is loaded. Positions are snapped to whole pixels to keep glyphs crisp.

#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextStyle.h"

#include <string_view>
#include <vector>

struct ImDrawList;
struct ImFont;

namespace dr {

struct UiFontSet;

class TextDrawer {
public:
  struct Line {
    std::string_view text;
    float width = 0.0f;
  };

  // `fonts` may be null or empty: the draw list's current font is used. `lightOutline`: the
  // outline from four diagonal copies instead of eight (half the blended pixels, a squarer pen).
  TextDrawer(ImDrawList& list, const UiFontSet* fonts, bool lightOutline = false)
      : list_(list), fonts_(fonts), lightOutline_(lightOutline) {}

  // Draws with every length of the style (size, outline width) multiplied by `scale`.
  void draw(const ScreenRect& rect, std::string_view text, const TextStyle& style, float scale = 1.0f);

  // The lines `text` breaks into at `pixels` high (wrapWidth ≤ 0: only at '\n').
  std::vector<Line> lines(std::string_view text, bool bold, float pixels, float wrapWidth) const;

private:
  ImFont* fontFor(bool bold, float pixels) const;

  ImDrawList& list_;
  const UiFontSet* fonts_;
  bool lightOutline_;
};

} // namespace dr
