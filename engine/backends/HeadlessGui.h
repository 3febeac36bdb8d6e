#pragma once
// An ImGui context with no platform or renderer backend: display size set, the UI fonts in the atlas
// and the atlas built into memory. Frames produce draw lists that nothing renders, so the UiDrawer runs
// in tests and headless runs exactly as it does on screen. Owns its context and makes it current for
// each frame; only one frame at a time.

#include "engine/backends/UiFontSet.h"
#include "engine/core/Math.h"

struct ImDrawData;
struct ImDrawList;
struct ImGuiContext;

namespace dr {

class HeadlessGui {
public:
  explicit HeadlessGui(bool loadFonts = true);
  ~HeadlessGui();
  HeadlessGui(const HeadlessGui&) = delete;
  HeadlessGui& operator=(const HeadlessGui&) = delete;

  const UiFontSet& fonts() const { return fonts_; }
  // Atlas texture size in pixels (for reports).
  Vec2 atlasSize() const { return atlasSize_; }

  // Starts a frame of `displaySize` pixels (sizes not positive become 1×1) lasting `seconds`.
  void beginFrame(Vec2 displaySize, float seconds = 1.0f / 60.0f);
  // The list UiDrawer::drawToBackground() draws into during the frame.
  ImDrawList& backgroundList();
  // Ends the frame; its draw data stays valid until the next beginFrame.
  ImDrawData* endFrame();

private:
  ImGuiContext* context_ = nullptr;
  UiFontSet fonts_;
  Vec2 atlasSize_{0.0f};
  bool inFrame_ = false;
};

} // namespace dr
