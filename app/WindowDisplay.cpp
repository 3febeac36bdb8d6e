#include "app/WindowDisplay.h"

#include "engine/backends/GlRenderer.h"

namespace dr::app {

void WindowDisplay::applyWindow(int width, int height, bool fullscreen) {
  if (fullscreen) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, width, height);
}

void WindowDisplay::applyVsync(bool on) {
  vsync_ = on;
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void WindowDisplay::applyFrameCap(int fps) { pacer_.setCap(fps); }

void WindowDisplay::applyRenderScale(bool automatic, float scale) {
  autoScale_ = automatic;
  // Until the renderer follows the frame time by itself, automatic draws at full scale.
  renderer_.setRenderScale(automatic ? 1.0f : scale);
}

DisplayState WindowDisplay::state() const {
  DisplayState s;
  SDL_GetWindowSize(window_, &s.width, &s.height);
  s.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  // Offscreen there is no swap to synchronise: what was asked for is all there is to tell.
  const int interval = SDL_GL_GetSwapInterval();
  s.vsync = interval < 0 ? vsync_ : interval != 0;
  s.frameCap = pacer_.cap();
  s.autoRenderScale = autoScale_;
  s.renderScale = renderer_.renderScale();
  return s;
}

} // namespace dr::app
