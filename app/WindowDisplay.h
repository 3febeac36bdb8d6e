#pragma once
// The display settings applied to the game's window: its size and fullscreen, vsync, the frame cap
// (the window's pacer) and the render scale ("auto": the window's dynamic resolution, which
// follows the frame time between 0.5 and 1; otherwise fixed).

#include "app/settings/DisplaySettings.h"

namespace dr::app {

class GameWindow;

class WindowDisplay final : public DisplaySettings {
public:
  explicit WindowDisplay(GameWindow& window) : window_(window) {}

  void applyWindow(int width, int height, bool fullscreen) override;
  void applyVsync(bool on) override;
  void applyFrameCap(int fps) override;
  void applyRenderScale(bool automatic, float scale) override;
  DisplayState state() const override;

private:
  GameWindow& window_;
  bool vsync_ = true;
};

} // namespace dr::app
