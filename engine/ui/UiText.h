#pragma once
// A text on a canvas: UTF-8, lines broken at '\n' (and at word boundaries when the style wraps),
// aligned in the object's rectangle. Style sizes are reference pixels of the canvas. Text that does
// not fit is drawn past the rectangle rather than cut, unless its style shrinks it to fit.

#include "engine/ui/TextStyle.h"
#include "engine/ui/UiElement.h"

#include <string>

namespace dr {

class UiText : public UiElement {
public:
  UiText() = default;
  explicit UiText(std::string text, float size = 32.0f) : text_(std::move(text)) { style_.size = size; }
  std::string_view className() const override { return "UiText"; }
  UiKind kind() const override { return UiKind::Text; }
  void inspect(Inspector& in) override;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  const TextStyle& style() const { return style_; }
  TextStyle& style() { return style_; }
  void setColour(Vec4 c) { style_.colour = c; }
  // Sizes below 1 reference pixel are raised to 1.
  void setSize(float referencePixels);
  void setAlign(TextAlign a) { style_.align = a; }

private:
  std::string text_;
  TextStyle style_;
};

} // namespace dr
