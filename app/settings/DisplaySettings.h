#pragma once
// What the game's window does with the display settings: one call per kind of setting, so that the
// window, the renderer and the frame loop each take theirs. The headless twin only remembers them.

namespace dr::app {

// The display as it stands now.
struct DisplayState {
  int width = 1280; // window pixels
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  int frameCap = 60; // frames per second, 0 for none
  bool autoRenderScale = true;
  float renderScale = 1.0f; // what the renderer draws at now
};

class DisplaySettings {
public:
  virtual ~DisplaySettings() = default;
  // Window pixels when not fullscreen; fullscreen covers the desktop.
  virtual void applyWindow(int width, int height, bool fullscreen) = 0;
  virtual void applyVsync(bool on) = 0;
  // Frames per second; 0 for none.
  virtual void applyFrameCap(int fps) = 0;
  // `automatic`: the renderer follows the frame time; otherwise it draws at `scale` (0.5..1).
  virtual void applyRenderScale(bool automatic, float scale) = 0;
  // Read back from the window and renderer where they can tell.
  virtual DisplayState state() const = 0;
};

class HeadlessDisplay final : public DisplaySettings {
public:
  void applyWindow(int width, int height, bool fullscreen) override {
    state_.width = width;
    state_.height = height;
    state_.fullscreen = fullscreen;
  }
  void applyVsync(bool on) override { state_.vsync = on; }
  void applyFrameCap(int fps) override { state_.frameCap = fps; }
  void applyRenderScale(bool automatic, float scale) override {
    state_.autoRenderScale = automatic;
    state_.renderScale = automatic ? 1.0f : scale;
  }
  DisplayState state() const override { return state_; }

private:
  DisplayState state_;
};

} // namespace dr::app
