/*
 * Runs the game's window as a loop of steps, pictures and swaps. attach() ties a session to the
 * renderer, SDL input and Dear ImGui, and has to come before the frame methods, which use the
 * pointers it sets. A frame then drains events into input and UI, runs game steps, draws the 3D
 * views with the UI on top, and ends in present(), which times it and feeds the render scale and
 * the frame cap's wait. The scale controller and the pacer are shared by the setters and the frame
 * path, so a changed cap also moves the automatic scale's target and the blending between steps.
 */
#include "app/GameWindow.h"

#include "app/GameSession.h"
#include "app/settings/SettingsKeeper.h"
#include "engine/backends/FrameStatsOverlay.h"
#include "engine/backends/UiFontLoader.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace dr::app {

namespace {

// Mouse and finger positions for the UI: window pixels with the origin at the bottom left.
void feedUi(UiSystem& ui, const SDL_Event& e, int windowHeight) {
  // SDL counts y down from the top and the UI counts it up from the bottom: in a window 720 high,
  // y 20 becomes 700.
  const auto at = [windowHeight](int x, int y) { return Vec2(float(x), float(windowHeight - y)); };
  switch (e.type) {
  case SDL_MOUSEBUTTONDOWN:
    // SDL also reports touches as mouse events under this id; they are dropped here so that a
    // finger does not press as mouse pointer 0.
    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
      ui.pointerDown(0, at(e.button.x, e.button.y));
    break;
  case SDL_MOUSEBUTTONUP:
    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
      ui.pointerUp(0, at(e.button.x, e.button.y));
    break;
  case SDL_MOUSEMOTION:
    if (e.motion.which != SDL_TOUCH_MOUSEID) ui.pointerMove(0, at(e.motion.x, e.motion.y));
    break;
  case SDL_WINDOWEVENT:
    if (e.window.event == SDL_WINDOWEVENT_LEAVE) ui.pointerLeave();
    // A button released while another window has the focus may never be reported here, so a press
    // in progress is cancelled instead of staying held.
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ui.pointerCancel(0);
    break;
  default:
    break;
  }
}

// A profile that is not being saved says so on screen for the whole run, not only in a terminal.
void drawProfileNotice(const std::string& text) {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  const float margin = 10.0f;
  // Measured with the same wrap width that AddText gets below, so the band grows with the number
  // of wrapped lines. A screen 1280 wide wraps at 1260.
  const ImVec2 size = ImGui::CalcTextSize(text.c_str(), nullptr, false, screen.x - 2 * margin);
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  draw->AddRectFilled({0.0f, 0.0f}, {screen.x, size.y + 2 * margin}, IM_COL32(140, 20, 20, 230));
  // A null font and size 0 make ImGui use its current font at its current size, which is also what
  // CalcTextSize measured with.
  draw->AddText(nullptr, 0.0f, {margin, margin}, IM_COL32_WHITE, text.c_str(), nullptr,
                screen.x - 2 * margin);
}

} // namespace

std::unique_ptr<GameWindow> GameWindow::open(const GlWindow::Settings& settings, std::string& error) {
  std::unique_ptr<GameWindow> w(new GameWindow());
  w->window_ = GlWindow::create(settings, error);
  if (!w->window_) {
    error = "cannot open a window: " + error;
    return nullptr;
  }
  // Needs the OpenGL context the window has just made. On failure the half-built window is
  // destroyed on return; imgui_ is still false then, so the destructor leaves ImGui alone.
  w->renderer_ = GlRenderer::create(error);
  if (!w->renderer_) {
    error = "cannot start OpenGL 3.3: " + error;
    return nullptr;
  }
  w->display_ = std::make_unique<WindowDisplay>(*w);
  // Not fatal: without the controller subsystem the game still opens and plays from the other
  // inputs.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "dustriders: no gamepads: %s\n", SDL_GetError());
  return w;
}

// Goes after the session it drew (whose settings point at the display here).
GameWindow::~GameWindow() {
  // This body runs before the members are destroyed, so the OpenGL context still exists while the
  // ImGui backends release their objects. window_ is declared first and therefore goes last, after
  // the renderer and the drawer.
  if (imgui_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
}

void GameWindow::attach(GameSession& session) {
  session_ = &session;
  session.attachRenderer(*renderer_);
  session.attachFrameStats(stats_);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->window(), &w, &h);
  input_ = std::make_unique<SdlInputSource>(session.input(), w, h);

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  // Set as soon as the context exists: setTuning() below checks it before touching ImGui's style,
  // and the destructor before shutting ImGui down.
  imgui_ = true;
  // Keeps ImGui from writing its imgui.ini into the working directory.
  ImGui::GetIO().IniFilename = nullptr;
  ImGui_ImplSDL2_InitForOpenGL(window_->window(), window_->context());
  ImGui_ImplOpenGL3_Init("#version 330 core");
  drawer_ = std::make_unique<UiDrawer>(session.ui());
  // Fonts have to be in the atlas before the first ImGui frame, when the OpenGL backend uploads
  // it.
  drawer_->setFonts(UiFontLoader::addTo(*ImGui::GetIO().Fonts));
  GlRenderer* gl = renderer_.get();
  // The raw pointer is good for the drawer's whole life, since drawer_ is declared after renderer_
  // and so destroyed before it.
  drawer_->setTextureResolver([gl](std::uint64_t handle) {
    return reinterpret_cast<ImTextureID>(
        static_cast<std::uintptr_t>(gl->nativeTexture(TextureId{static_cast<std::uint32_t>(handle)})));
  });
  // Repeated now that the drawer and the ImGui style exist; an earlier setTuning() could reach
  // only the renderer and keep the rest in tuning_.
  setTuning(tuning_);
  renderer_->setRenderScale(scale_.scale(), smoothScale_);
  updateRefreshInterval();
  updateInterpolation();
  // The player's window size, vsync, frame cap and render scale, from now on.
  session.settings().attachDisplay(display_.get());
  sizeViews();
  frameStart_ = std::chrono::steady_clock::now();
}

void GameWindow::setFrameCap(int framesPerSecond) {
  pacer_.setCap(framesPerSecond);
  // Aims an automatic scale at the new cap's frame time, replacing a target passed in earlier. A
  // fixed scale stays as it is.
  if (scale_.isAuto()) setRenderScaleAuto();
  updateInterpolation();
}

void GameWindow::updateInterpolation() {
  // At 60 or less every picture falls on a step; offscreen every frame runs one.
  const int cap = pacer_.cap();
  // The cap may be set before attach(), when there is no session yet; attach() calls this again.
  if (session_)
    session_->renderSystem()->setInterpolating(!window_->offscreen() &&
                                               (cap == 0 || cap > FramePacer::kStepsPerSecond));
}

void GameWindow::setRenderScaleAuto(double targetMs) {
  const int cap = pacer_.cap();
  // A cap of 30 gives 33.3 ms, 120 gives 8.3 ms, and no cap counts as 60, so 16.7 ms. The renderer
  // hears of the scale from the next present().
  scale_.setAuto(targetMs > 0.0 ? targetMs : 1000.0 / (cap > 0 ? cap : 60));
}

void GameWindow::setTuning(const Tuning& tuning) {
  tuning_ = tuning;
  renderer_->setLowDetailEnabled(tuning.lowDetail);
  renderer_->setSurroundingsLast(tuning.groundLast);
  if (drawer_) drawer_->setTrimHidden(tuning.uiTrimHidden);
  if (drawer_) drawer_->setLightOutline(tuning.uiLightOutline);
  if (drawer_) drawer_->setBlendOnce(tuning.uiBlendOnce);
  if (drawer_) drawer_->setCutInGeometry(tuning.uiCutInGeometry);
  if (drawer_) drawer_->setCrispEdges(tuning.uiCrispEdges);
  if (imgui_) {
    ImGui::GetStyle().CircleTessellationMaxError = tuning.uiArcError;
    ImGui::GetStyle().AntiAliasedFill = tuning.uiAntiAliased;
    ImGui::GetStyle().AntiAliasedLines = tuning.uiAntiAliased;
  }
  if (drawer_)
    drawer_->setSolidTexture(
        tuning.uiSolidTexture
            ? reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(renderer_->solidWhiteTexture()))
            : nullptr);
}

void GameWindow::setRenderScaleFixed(float scale) {
  scale_.setFixed(scale);
  renderer_->setRenderScale(scale_.scale(), smoothScale_);
}

void GameWindow::setRenderScaleSmoothing(bool smooth) {
  smoothScale_ = smooth;
  renderer_->setRenderScale(scale_.scale(), smoothScale_);
}

bool GameWindow::setVsync(bool on) {
  const bool done = window_->setVsync(on);
  // Done even when the driver refused, because it reads the window's actual vsync state and not
  // the value asked for.
  updateRefreshInterval();
  return done;
}

void GameWindow::updateRefreshInterval() {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_->window());
  // SDL gives a negative index on failure and a refresh rate of 0 when it is unspecified; both
  // fall back to 60 Hz below.
  const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
  const bool waits = window_->vsync() && !window_->offscreen();
  // The time between two screen refreshes, 6.9 ms at 144 Hz, or 0 when the swap does not wait for
  // one.
  scale_.setRefreshInterval(waits ? 1000.0 / (known ? mode.refresh_rate : 60) : 0.0);
}

void GameWindow::setFullscreen(bool on) {
  // The desktop flavour of fullscreen keeps the monitor's mode. The flag follows only a successful
  // switch.
  if (SDL_SetWindowFullscreen(window_->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = on;
}

void GameWindow::setWindowSize(int width, int height) {
  if (width >= 1 && height >= 1) SDL_SetWindowSize(window_->window(), width, height);
}

bool GameWindow::takeScreenshotRequest() {
  const bool wanted = screenshot_;
  screenshot_ = false;
  return wanted;
}

bool GameWindow::pollEvents() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->window(), &w, &h);
  session_->beginInputFrame();
  // The pad gets the step's number before it is counted, so the first step plays as 0.
  if (pad_) pad_->update(static_cast<int>(steps_));
  ++steps_;
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    ImGui_ImplSDL2_ProcessEvent(&e);
    input_->handle(e);
    feedUi(session_->ui(), e, h);
    if (e.type == SDL_QUIT) running = false;
    // Key repeats are skipped, or holding F3 or F11 would toggle over and over.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
      if (e.key.keysym.sym == SDLK_F3) overlay_ = !overlay_;
      if (e.key.keysym.sym == SDLK_F11) {
        UserSettings next = session_->settings().settings();
        next.fullscreen = !next.fullscreen;
        session_->settings().change(next);
      }
      if (e.key.keysym.sym == SDLK_F12) screenshot_ = true;
    }
    if (e.type == SDL_WINDOWEVENT) {
      const auto ev = e.window.event;
      const bool away = ev == SDL_WINDOWEVENT_FOCUS_LOST || ev == SDL_WINDOWEVENT_MINIMIZED;
      const bool back = ev == SDL_WINDOWEVENT_FOCUS_GAINED || ev == SDL_WINDOWEVENT_RESTORED;
      // Minimising can bring a focus loss as well. paused_ lets one pause through for the pair,
      // and likewise one resume on the way back.
      if (away && !paused_) session_->engine().sendAppPause(paused_ = true);
      if (back && paused_) session_->engine().sendAppPause(paused_ = false);
      if (ev == SDL_WINDOWEVENT_RESIZED)
        session_->settings().rememberWindowSize(e.window.data1, e.window.data2);
    }
  }
  return running;
}

void GameWindow::sizeViews() {
  int w = 0, h = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_->window(), &w, &h);
  window_->drawableSize(dw, dh);
  // Input and UI work in window units, as SDL's mouse events do, while the 3D views need real
  // pixels. On a high-density display a 1280x720 window may have a 2560x1440 drawable.
  input_->setWindowSize(w, h);
  session_->ui().setWindowSize({float(w), float(h)});
  session_->renderSystem()->setScreenSize(dw, dh);
}

void GameWindow::drawFrame() {
  sizeViews();
  session_->runLiveFrame();
  drawUi();
}

bool GameWindow::runFrame(std::int64_t stepLimit) {
  const bool paced = !window_->offscreen();
  int steps = paced ? pacer_.stepsDue(std::chrono::steady_clock::now()) : 1;
  // Fewer steps than the pacer counted on leave the picture on the last one run.
  bool cut = false;
  // With a limit of 100, 98 steps run and 3 due, 2 are run and the frame counts as cut. Once the
  // limit is reached the count is 0, not negative.
  if (stepLimit >= 0 && steps > stepLimit - steps_) {
    steps = static_cast<int>(std::max<std::int64_t>(0, stepLimit - steps_));
    cut = true;
  }
  RenderSystem& render = *session_->renderSystem();
  const bool drawing = render.drawing();
  render.setDrawing(false); // one picture after all the steps
  bool open = true;
  // With no step due, events stay queued until a later frame and the redraw below only moves the
  // blend on.
  for (int i = 0; i < steps && open; ++i) {
    open = pollEvents() && !session_->engine().quitRequested();
    if (!open) break;
    // The events just handled may have resized the window, so the step starts from the new size.
    sizeViews();
    session_->runLiveFrame();
  }
  render.setDrawing(drawing);
  render.setStepFraction(paced && !cut ? static_cast<float>(pacer_.stepFraction()) : 1.0f);
  if (open) redraw();
  return open;
}

void GameWindow::redraw() {
  sizeViews();
  session_->renderSystem()->draw();
  drawUi();
}

void GameWindow::drawUi() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  if (tuning_.ui) drawer_->drawToBackground();
  if (!notice_.empty()) drawProfileNotice(notice_);
  if (overlay_) FrameStatsOverlay::drawToForeground(stats_.summary(), scale_.isAuto());
  ImGui::Render();
  const ImDrawData* ui = ImGui::GetDrawData();
  // Reset on each pass, so when the UI is drawn several times before a swap, present() counts the
  // last pass alone.
  uiDrawn_ = {};
  for (int i = 0; i < ui->CmdListsCount; ++i) uiDrawn_.drawCalls += ui->CmdLists[i]->CmdBuffer.Size;
  uiDrawn_.triangles = ui->TotalIdxCount / 3;
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void GameWindow::present() {
  using Clock = std::chrono::steady_clock;
  window_->present();
  const Clock::time_point now = Clock::now();
  FrameRecord record;
  record.frame = frame_++;
  // Taken after the swap, so a vsync wait inside it is included, but the cap's sleep is not:
  // frameStart_ is set after that.
  record.ms = std::chrono::duration<double, std::milli>(now - frameStart_).count();
  record.renderScale = renderer_->renderScale();
  record.drawn = renderer_->stats();
  record.drawn.drawCalls += uiDrawn_.drawCalls;
  record.drawn.triangles += uiDrawn_.triangles;
  // Swap to swap, sleep included: 6 ms of work under a cap of 60 gives about 16.7 here. The first
  // frame has no earlier swap, so it uses its own time.
  const double interval =
      frame_ > 1 ? std::chrono::duration<double, std::milli>(now - lastShown_).count() : record.ms;
  lastShown_ = now;
  stats_.record(record.ms, record.drawn, record.renderScale, interval);
  if (observer_) observer_(record);
  // Comes after the record is filled, which therefore holds the scale this picture was drawn at,
  // not the next one's.
  renderer_->setRenderScale(scale_.update(record.ms), smoothScale_);
  // Offscreen nothing is shown, so nothing waits.
  const Clock::duration wait = window_->offscreen() ? Clock::duration::zero() : pacer_.waitAfter(now);
  if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
  frameStart_ = Clock::now();
}

} // namespace dr::app
