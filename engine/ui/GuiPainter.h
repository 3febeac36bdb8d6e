#pragma once
// The immediate-mode pass: components call it from onGui() every frame to put labels, tints and
// invisible buttons on top of every canvas. Rectangles are in window pixels with the origin at the top
// left, sizes too (a label 0.025 × screen width high). Nothing is drawn here: calls are recorded, the
// record of the last frame stays readable until the next frame begins (tests and dumps read it, the
// the backends' drawer draws it), and with no renderer everything else works the same.
//
// Invisible buttons are hit by pointers and by name (UiSystem::click) against the rectangles declared
// in the previous frame; the click is reported by invisibleButton() in the frame after it happened,
// once, and dropped if that frame does not declare the button again. Owned by the UiSystem.

#include "engine/ui/GuiCommand.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dr {

class GuiPainter {
public:
  Vec2 screenSize() const { return screenSize_; }

  void label(const ScreenRect& rect, std::string text, const TextStyle& style);
  // A texture stretched over `rect`, multiplied by `tint`; texture 0 paints the tint colour alone.
  void texture(const ScreenRect& rect, std::uint64_t texture, Vec4 tint);
  // The whole screen in one colour (alpha blends over what is below).
  void tint(Vec4 colour) { texture({0.0f, 0.0f, screenSize_.x, screenSize_.y}, 0, colour); }
  // True once in the frame after the button named `name` was clicked.
  bool invisibleButton(const ScreenRect& rect, std::string name);

  // This frame's record so far, or the last frame's between frames.
  const std::vector<GuiCommand>& commands() const { return commands_; }
  // The labels' texts of the record, in order (for dumps and tests).
  std::vector<std::string> labelTexts() const;

  // --- UiSystem use ---
  // The topmost invisible button of the record under a window point (top-left origin), or null.
  const GuiCommand* buttonAt(Vec2 point) const;
  bool declares(std::string_view name) const;
  void queueClick(std::string name) { pendingClicks_.insert(std::move(name)); }
  // Starts a new record.
  void beginFrame(Vec2 screenSize);
  // Drops clicks no button claimed this frame.
  void endFrame() { pendingClicks_.clear(); }
  void clear();

private:
  Vec2 screenSize_{1280.0f, 720.0f};
  std::vector<GuiCommand> commands_;
  std::set<std::string, std::less<>> pendingClicks_;
};

} // namespace dr
