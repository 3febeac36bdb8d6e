#pragma once
// One thing drawn in the immediate-mode pass, recorded in call order. Rectangles in window pixels,
// origin top-left.

#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextStyle.h"

#include <cstdint>
#include <string>

namespace dr {

struct GuiCommand {
  enum class Kind { Label, Texture, InvisibleButton };
  Kind kind = Kind::Label;
  ScreenRect rect;
  std::string text;          // Label: the text; InvisibleButton: its name
  TextStyle style;           // Label only; sizes in window pixels
  std::uint64_t texture = 0; // Texture only; 0: a plain colour
  Vec4 tint{1.0f};           // Texture only
};

} // namespace dr
