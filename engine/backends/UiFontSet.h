#pragma once
// The fonts texts are drawn with: regular and bold faces, each baked at a few pixel sizes so that
// any size is drawn from a bake no more than twice as large (ImGui scales glyph quads linearly and
// the atlas has no mipmaps). All faces live in one ImGui font atlas, which owns them.

#include <vector>

struct ImFont;

namespace dr {

struct UiFontSet {
  struct Bake {
    ImFont* font = nullptr;
    float size = 0.0f; // pixels
  };
  std::vector<Bake> regular; // ascending size
  std::vector<Bake> bold;    // ascending size; empty when no bold face was found
  bool fromFiles = false;    // false: ImGui's built-in font alone

  bool empty() const { return regular.empty() && bold.empty(); }
  bool hasBold() const { return !bold.empty(); }
  // The bake to draw `pixels`-high text with, or null when the set is empty.
  ImFont* pick(bool wantBold, float pixels) const;
};

} // namespace dr
