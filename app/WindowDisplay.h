#pragma once
// The display settings applied to the game's window: its size and fullscreen (SDL), vsync (the GL
// swap interval), the frame cap (the loop's FramePacer) and the render scale (the GL renderer). Each
// kind goes through one function below, the one place to change when the window learns more (an
// automatic render scale, a loop that draws between game frames).

#include "app/FramePacer.h"
#include "app/settings/DisplaySettings.h"

#include <SDL.h>

namespace dr {
class GlRenderer;
}

namespace dr::app {

class WindowDisplay final : public DisplaySettings {
public:
  WindowDisplay(SDL_Window* window, GlRenderer& renderer, FramePacer& pacer)
      : window_(window), renderer_(renderer), pacer_(pacer) {}

  void applyWindow(int width, int height, bool fullscreen) override;
  void applyVsync(bool on) override;
  void applyFrameCap(int fps) override;
  void applyRenderScale(bool automatic, float scale) override;
  DisplayState state() const override;

private:
  SDL_Window* window_;
  GlRenderer& renderer_;
  FramePacer& pacer_;
  bool vsync_ = true;
  bool autoScale_ = true;
};

} // namespace dr::app
