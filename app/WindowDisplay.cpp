/*
 * Passes display settings on to the game's window and reads back the values in force from SDL and
 * the window; only the vsync request is remembered here.
 */
#include "app/WindowDisplay.h"

#include "app/GameWindow.h"

namespace dr::app {

void WindowDisplay::applyWindow(int width, int height, bool fullscreen) {
  window_.setFullscreen(fullscreen);
  // Fullscreen is left first, so the size reaches a windowed window; in fullscreen width and
  // height are ignored.
  if (!fullscreen) window_.setWindowSize(width, height);
}

void WindowDisplay::applyVsync(bool on) {
  vsync_ = on;
  window_.setVsync(on);
}

void WindowDisplay::applyFrameCap(int fps) { window_.setFrameCap(fps); }

void WindowDisplay::applyRenderScale(bool automatic, float scale) {
  if (automatic)
    window_.setRenderScaleAuto();
  else
    window_.setRenderScaleFixed(scale);
}

DisplayState WindowDisplay::state() const {
  DisplayState s;
  SDL_Window* sdl = window_.window().window();
  SDL_GetWindowSize(sdl, &s.width, &s.height);
  s.fullscreen = (SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN) != 0;
  // Offscreen there is no swap to synchronise: what was asked for is all there is to tell.
  const int interval = window_.window().offscreen() ? -1 : SDL_GL_GetSwapInterval();
  // A negative interval is no plain on or off, so the last request stands in; 0 reads as off, 1 as
  // on.
  s.vsync = interval < 0 ? vsync_ : interval != 0;
  s.frameCap = window_.frameCap();
  s.autoRenderScale = window_.renderScale().isAuto();
  s.renderScale = window_.renderer().renderScale();
  return s;
}

} // namespace dr::app
