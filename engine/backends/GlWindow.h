#pragma once
// A window with an OpenGL 3.3 core context, made through SDL. With the SDL video
// driver "offscreen" (SDL_VIDEODRIVER=offscreen) SDL uses EGL and needs no display;
// a hidden window is fine for tests and screenshots. Owns the window and context.

#include <SDL.h>

#include <memory>
#include <string>

namespace dr {

class GlWindow {
public:
  struct Settings {
    std::string title = "Dust Riders";
    int width = 1280; // pixels
    int height = 720;
    bool hidden = false;
    bool resizable = true;
    bool vsync = true; // ignored offscreen
  };

  // Initialises SDL video if needed. Null with the reason in `error` on failure.
  static std::unique_ptr<GlWindow> create(const Settings& settings, std::string& error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_GLContext context() const { return context_; }
  // True with SDL's offscreen driver: present() then waits for the GPU instead of swapping.
  bool offscreen() const { return offscreen_; }
  // Size of the GL drawable in pixels (may differ from the window size on high-DPI screens).
  void drawableSize(int& width, int& height) const;
  void makeCurrent() const;
  // Swaps wait for the display's refresh when on. False when the driver refuses (then swaps
  // keep their old pacing); offscreen there is nothing to wait for and it is only remembered.
  bool setVsync(bool on);
  bool vsync() const { return vsync_; }
  // Shows the frame (swap); offscreen, where nothing is shown, it only finishes all GL
  // work so the frame is complete (and still readable with readPixels).
  void present();
  // GL_RENDERER and GL_VERSION, e.g. "llvmpipe (LLVM 15.0.6, 256 bits) / 4.5 (Core Profile) Mesa 22.3.6".
  std::string describe() const;

private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool offscreen_ = false;
  bool vsync_ = false;
  void (*finish_)() = nullptr;
};

} // namespace dr
