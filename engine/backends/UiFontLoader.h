#pragma once
// Puts the UI's fonts into an ImGui font atlas: DejaVu Sans and DejaVu Sans Bold from the system's
// font folder when they are there, ImGui's built-in font otherwise. Call it after creating the ImGui
// context and before the atlas is built (before the renderer backend's first frame, which builds the
// font texture); the first face added becomes ImGui's default font for debug windows too.

#include "engine/backends/UiFontSet.h"

#include <string>
#include <vector>

struct ImFontAtlas;

namespace dr {

class UiFontLoader {
public:
  // Where the faces are looked for, in order.
  static std::vector<std::string> regularCandidates();
  static std::vector<std::string> boldCandidates();
  // Pixel sizes each face is baked at.
  static std::vector<float> bakeSizes() { return {20.0f, 40.0f, 80.0f}; }

  // Adds the faces to `atlas`. A missing or unreadable font file falls back to the built-in font, so
  // this never fails; `fromFiles` in the result says which happened.
  static UiFontSet addTo(ImFontAtlas& atlas);
  // True when `path` is a readable TrueType/OpenType file (checked before ImGui sees it, since ImGui
  // treats a bad file as a programming error).
  static bool usableFontFile(const std::string& path);
};

} // namespace dr
