#pragma once
// The game's window and everything drawn in it, one frame at a time: the SDL window with its
// OpenGL context, the GL renderer, SDL input, the UI drawn with Dear ImGui, the F3 frame
// statistics overlay, the render scale (automatic or fixed), vsync and the frame cap, and the
// player's display settings applied to all of these. The race benchmark and the tests drive one
// game step and one picture per frame:
//
//   auto window = GameWindow::open(settings, error);
//   GameSession session(...); window->attach(session);   // before the first scene loads
//   while (window->pollEvents()) { window->drawFrame(); window->present(); }
//
// The windowed game runs the steps the frame cap's pacer says are due, each with its own events,
// then draws one picture (see runFrame()); at a cap above 60 or none, a picture between two steps
// shows the scene blended that far between them.
//
// Keys it handles itself: F3 the overlay, F11 fullscreen (kept in the settings), F12 a
// screenshot request. Losing focus or being minimised pauses the application. Gamepads come as
// SDL game controllers; a scripted VirtualPad may stand in for one. Every setter takes effect
// from the next frame.

#include "app/VirtualPad.h"
#include "app/WindowDisplay.h"
#include "engine/backends/GlRenderer.h"
#include "engine/backends/GlWindow.h"
#include "engine/backends/SdlInputSource.h"
#include "engine/backends/UiDrawer.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/FrameStats.h"
#include "engine/render/RenderScaleController.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace dr::app {

class GameSession;

// One presented frame, for --frame-stats and the benchmark.
struct FrameRecord {
  std::int64_t frame = 0; // 0-based, counted from attach()
  double ms = 0.0;        // from the end of the last frame (after the cap's wait) to this swap
  float renderScale = 1.0f;
  RenderStats drawn; // the 3D views and the UI's ImGui draw commands
};

class GameWindow {
public:
  // The window and OpenGL 3.3. Null with the reason in `error`.
  static std::unique_ptr<GameWindow> open(const GlWindow::Settings& settings, std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Draws `session` (which must outlive this window's frames) from now on: its renderer, input
  // and UI. Call once, before the first scene loads, so that the scene's meshes are made.
  void attach(GameSession& session);

  // Starts a game step: the input frame, then the pending window events. False once the window
  // has been asked to close.
  bool pollEvents();
  // One frame of the live game: the game steps due by now (each after its events; drawing
  // nothing), then the picture of where they left the game (3D views blended as far between the
  // last two steps as the pacer says, UI, overlay), not yet presented. Offscreen every frame runs exactly one
  // step. False once the window has been asked to close (the picture is not drawn then). With `stepLimit` no
  // step past that many in all.
  bool runFrame(std::int64_t stepLimit = -1);
  // Game steps run since attach().
  std::int64_t stepsRun() const { return steps_; }
  // Runs the session's frame (the game and its 3D views), then the UI and the overlay.
  void drawFrame();
  // Draws the session's current state again without running the game: the 3D views, the UI
  // and the overlay (the benchmark draws one frame several ways).
  void redraw();
  // Only the UI and the overlay, over the 3D picture the last frame drew.
  void drawUi();
  // Shows the frame, records its time, picks the next frame's render scale, then waits as the
  // frame cap says.
  void present();

  // Run-time settings.
  // Pictures per second (30, 60, 120, ...); 0: no cap. 60 by default; offscreen nothing waits.
  // An automatic render scale aims at the cap's frame time (1/60 s with no cap).
  void setFrameCap(int framesPerSecond);
  int frameCap() const { return pacer_.cap(); }
  // False when the driver refuses.
  bool setVsync(bool on);
  bool vsync() const { return window_->vsync(); }
  // Automatic render scale towards `targetMs` per frame (the default: the frame cap's), or a
  // fixed one (0.5..1). Only the 3D picture is scaled; the UI stays at full resolution.
  void setRenderScaleAuto(double targetMs = 0.0);
  void setRenderScaleFixed(float scale);
  // The stretch of a scaled picture: filtered (the default) or blocky, which is cheaper still.
  void setRenderScaleSmoothing(bool smooth);
  bool renderScaleSmoothing() const { return smoothScale_; }
  const RenderScaleController& renderScale() const { return scale_; }
  // Straight to the window; the player's choices go through the settings (F11 does).
  void setFullscreen(bool on);
  // The window's size in screen units (not while fullscreen); ignored below 1.
  void setWindowSize(int width, int height);
  bool fullscreen() const { return fullscreen_; }
  // A line drawn in a red band across the top of every frame (a profile that is not being
  // saved); empty: none.
  void setNotice(std::string text) { notice_ = std::move(text); }
  // Plays this scripted gamepad, one step per frame from the next one.
  void setVirtualPad(std::unique_ptr<VirtualPad> pad) { pad_ = std::move(pad); }
  void setOverlayVisible(bool on) { overlay_ = on; }
  bool overlayVisible() const { return overlay_; }

  // The cheaper ways of drawing, on by default; off shows what each one buys (the benchmark).
  struct Tuning {
    bool uiSolidTexture = true;  // plain UI shapes sample a 1x1 texture, not the font atlas
    bool lowDetail = true;       // far round props drawn with coarser meshes
    bool uiTrimHidden = true;    // what opaque button faces hide is not drawn
    bool groundLast = true;      // the ground under the camera after what stands on it
    bool uiLightOutline = true;  // text outlines from four copies, not eight
    float uiArcError = 1.0f;     // pixels a rounded corner's polygon may stray (ImGui's own: 0.3)
    bool uiAntiAliased = true;   // ImGui's smoothed shape edges (thin fringe triangles)
    bool ui = true;              // off: no UI at all (only to measure what it costs)
    bool uiBlendOnce = true;     // UI layers over each other blended once (panel and shadow, face and gloss)
    bool uiCutInGeometry = true; // hidden parts of UI shapes cut in the geometry, not by scissor commands
    bool uiCrispEdges = true;    // UI boxes on whole pixels soft-edged only in their rounded corners
    static Tuning none() {
      return {false, false, false, false, false, 0.3f, true, true, false, false, false};
    }
  };
  void setTuning(const Tuning& tuning);
  const Tuning& tuning() const { return tuning_; }

  const FrameStats& frameStats() const { return stats_; }
  // Called after every presented frame.
  void setFrameObserver(std::function<void(const FrameRecord&)> observer) { observer_ = std::move(observer); }
  // True once after F12 was pressed.
  bool takeScreenshotRequest();

  GlWindow& window() { return *window_; }
  GlRenderer& renderer() { return *renderer_; }
  // What the player's display settings are applied to.
  DisplaySettings& display() { return *display_; }
  // Keeps the session's UI, input and picture at the window's size (a scenario calls it before
  // each of its frames).
  void sizeViews();

private:
  GameWindow() = default;
  void updateRefreshInterval();
  // Pictures between steps are blended while the cap draws more of them than steps.
  void updateInterpolation();

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  GameSession* session_ = nullptr;
  std::unique_ptr<SdlInputSource> input_;
  std::unique_ptr<UiDrawer> drawer_;
  std::unique_ptr<VirtualPad> pad_;
  std::string notice_;
  bool imgui_ = false;
  Tuning tuning_;
  FrameStats stats_;
  RenderScaleController scale_;
  FramePacer pacer_;
  std::unique_ptr<WindowDisplay> display_;
  std::int64_t steps_ = 0;
  std::function<void(const FrameRecord&)> observer_;
  std::chrono::steady_clock::time_point frameStart_{};
  std::chrono::steady_clock::time_point lastShown_{};
  std::int64_t frame_ = 0;
  RenderStats uiDrawn_;
  bool smoothScale_ = true;
  bool fullscreen_ = false;
  bool overlay_ = false;
  bool paused_ = false;
  bool screenshot_ = false;
};

} // namespace dr::app
