#include "app/WindowedGame.h"

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/ProfileClaim.h"
#include "app/ScreenshotPath.h"
#include "app/VirtualPad.h"
#include "app/WindowDisplay.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/StateDump.h"
#include "app/settings/SettingsKeeper.h"
#include "engine/backends/GlRenderer.h"
#include "engine/backends/GlWindow.h"
#include "engine/backends/SdlAudioOutput.h"
#include "engine/backends/SdlInputSource.h"
#include "engine/backends/SdlUrlOpener.h"
#include "engine/backends/UiDrawer.h"
#include "engine/backends/UiFontLoader.h"
#include "engine/platform/ExitSaver.h"
#include "engine/render/PngWriter.h"
#include "game/core/RaceState.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstdio>
#include <cstdlib>

namespace dr::app {

bool displayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

namespace {

bool writeScreenshot(Renderer& renderer, const std::string& path) {
  Image image;
  std::string error;
  if (!renderer.readPixels(image) || !PngWriter::write(path, image, error)) {
    std::fprintf(stderr, "dustriders: screenshot failed: %s\n", error.empty() ? "no pixels" : error.c_str());
    return false;
  }
  std::printf("dustriders: screenshot %s\n", path.c_str());
  return true;
}

// A profile that is not being saved says so on screen for the whole run, not only in a terminal.
void drawProfileNotice(const std::string& text) {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  const float margin = 10.0f;
  const ImVec2 size = ImGui::CalcTextSize(text.c_str(), nullptr, false, screen.x - 2 * margin);
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  draw->AddRectFilled({0.0f, 0.0f}, {screen.x, size.y + 2 * margin}, IM_COL32(140, 20, 20, 230));
  draw->AddText(nullptr, 0.0f, {margin, margin}, IM_COL32_WHITE, text.c_str(), nullptr,
                screen.x - 2 * margin);
}

// Mouse and finger positions for the UI: window pixels with the origin at the bottom left.
void feedUi(UiSystem& ui, const SDL_Event& e, int windowHeight) {
  const auto at = [windowHeight](int x, int y) { return Vec2(float(x), float(windowHeight - y)); };
  switch (e.type) {
  case SDL_MOUSEBUTTONDOWN:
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
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ui.pointerCancel(0);
    break;
  default:
    break;
  }
}

// The window around one session: the GL renderer, the UI drawn with ImGui, the display settings.
class GameWindow {
public:
  static std::unique_ptr<GameWindow> open(bool hidden, std::string& error) {
    std::unique_ptr<GameWindow> w(new GameWindow());
    GlWindow::Settings settings;
    settings.hidden = hidden;
    w->window_ = GlWindow::create(settings, error);
    if (!w->window_) {
      error = "cannot open a window: " + error;
      return nullptr;
    }
    w->renderer_ = GlRenderer::create(error);
    if (!w->renderer_) {
      error = "cannot start OpenGL 3.3: " + error;
      return nullptr;
    }
    w->display_ = std::make_unique<WindowDisplay>(w->window_->window(), *w->renderer_, w->pacer_);
    return w;
  }

  // Goes after the session it drew (whose settings point at the display here).
  ~GameWindow() {
    if (!drawer_) return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }

  // Call before the session builds its first scene.
  void attach(GameSession& session) {
    session_ = &session;
    session.attachRenderer(*renderer_);
    session.settings().attachDisplay(display_.get());
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window_->window(), window_->context());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    drawer_ = std::make_unique<UiDrawer>(session.ui());
    drawer_->setFonts(UiFontLoader::addTo(*ImGui::GetIO().Fonts));
    GlRenderer* gl = renderer_.get();
    drawer_->setTextureResolver([gl](std::uint64_t handle) {
      return reinterpret_cast<ImTextureID>(
          static_cast<std::uintptr_t>(gl->nativeTexture(TextureId{static_cast<std::uint32_t>(handle)})));
    });
    syncSize();
  }

  // The session's UI, input and picture follow the window's size.
  void syncSize() {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_->window(), &w, &h);
    window_->drawableSize(dw, dh);
    session_->ui().setWindowSize({float(w), float(h)});
    session_->renderSystem()->setScreenSize(dw, dh);
    width_ = w;
    height_ = h;
  }

  // Draws the UI of the frame just run over its picture.
  void drawUi() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    drawer_->drawToBackground();
    if (!notice_.empty()) drawProfileNotice(notice_);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }

  // A line kept over the top of every frame ("" for none).
  void setNotice(const std::string& text) { notice_ = text; }

  GlWindow& window() { return *window_; }
  GlRenderer& renderer() { return *renderer_; }
  FramePacer& pacer() { return pacer_; }
  int width() const { return width_; }
  int height() const { return height_; }

private:
  GameWindow() = default;

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  FramePacer pacer_;
  std::unique_ptr<WindowDisplay> display_;
  std::unique_ptr<UiDrawer> drawer_;
  GameSession* session_ = nullptr;
  std::string notice_;
  int width_ = 1280, height_ = 720;
};

} // namespace

int runWindowed(const AppOptions& options) {
  const bool screenshotMode = !options.screenshot.empty();
  ProfileClaim claim(options.profile);
  if (claim.tellIfRefused()) {
    // Started from a launcher there is no terminal to read: say it on the screen too.
    if (!screenshotMode && displayAvailable())
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Dust Riders", claim.refusal().c_str(), nullptr);
    return 2;
  }
  if (screenshotMode)
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  else if (!displayAvailable()) {
    std::fprintf(
        stderr,
        "dustriders: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
        "  Run with --headless for a race without a window, or --screenshot FILE to render offscreen.\n");
    return 2;
  }

  std::string error;
  auto gameWindow = GameWindow::open(screenshotMode, error);
  if (!gameWindow) {
    std::fprintf(stderr, "dustriders: %s\n", error.c_str());
    return 1;
  }

  ExitSaver exitSaver;
  // Declared before the session: its sound sources must go before the device they play on.
  Log audioLog;
  audioLog.setPrinting(true);
  std::unique_ptr<SdlAudioOutput> audio;
  SdlUrlOpener links;
  SessionOptions sessionOptions;
  sessionOptions.profile = claim.path();
  sessionOptions.settings = options.settings;
  sessionOptions.seed = options.seed;
  sessionOptions.ads = options.ads;
  GameSession session(sessionOptions);
  GameWindow& gw = *gameWindow;
  gw.attach(session);

  if (!screenshotMode) {
    session.setUrlOpener(links);
    audio = std::make_unique<SdlAudioOutput>(&audioLog);
    session.setAudioOutput(*audio);
  }
  SdlInputSource input(session.input(), gw.width(), gw.height());
  // Gamepads come as SDL game controllers; a scripted one stands in for a real one in tests.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "dustriders: no gamepads: %s\n", SDL_GetError());
  std::unique_ptr<VirtualPad> pad;
  if (const char* script = std::getenv("DUSTRIDERS_PAD_SCRIPT"); script && *script)
    pad = VirtualPad::fromScript(script);

  session.autopilot().enabled = options.autopilot;
  // The command line's level is for this run only: the profile keeps the player's own choice.
  if (options.level > 0) session.store().setIntForThisRun("levels", options.level);
  const SettingsStore& store = session.store();
  const std::string profileNotice = store.path() != ":memory:" && !store.isPersistent()
                                        ? "Progress is not being saved. " + store.openReport()
                                        : std::string();
  gw.setNotice(profileNotice);
  game::shared::bikeSelection::bikeCount = options.bike;
  // The game opens on its splash, then the main menu; a race asked for (a level, the autopilot)
  // starts at once.
  const bool hasRace = session.engine().scenes().has("desert");
  const bool raceAsked = options.autopilot || options.level > 0;
  const std::string scene = !options.scene.empty()                    ? options.scene
                            : hasRace && raceAsked                    ? "desert"
                            : session.engine().scenes().has("splash") ? "splash"
                            : hasRace                                 ? "desert"
                                                                      : "showcase";
  if (!session.engine().loadScene(scene)) {
    std::fprintf(stderr, "dustriders: no scene named \"%s\"\n", scene.c_str());
    return 2;
  }

  const int frameLimit = options.frames >= 0 ? options.frames : (screenshotMode ? 60 : -1);
  bool running = true, paused = false, wantShot = false;
  SettingsKeeper& settings = session.settings();
  int exitCode = 0;
  for (int frame = 0; running && (frameLimit < 0 || frame < frameLimit); ++frame) {
    gw.syncSize();
    session.beginInputFrame();
    if (pad) pad->update(frame);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      ImGui_ImplSDL2_ProcessEvent(&e);
      input.handle(e);
      feedUi(session.ui(), e, gw.height());
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        if (e.key.keysym.sym == SDLK_F11) {
          UserSettings next = settings.settings();
          next.fullscreen = !next.fullscreen;
          settings.change(next);
        }
        if (e.key.keysym.sym == SDLK_F12) wantShot = true;
      }
      if (e.type == SDL_WINDOWEVENT) {
        const auto ev = e.window.event;
        const bool away = ev == SDL_WINDOWEVENT_FOCUS_LOST || ev == SDL_WINDOWEVENT_MINIMIZED;
        const bool back = ev == SDL_WINDOWEVENT_FOCUS_GAINED || ev == SDL_WINDOWEVENT_RESTORED;
        if (away && !paused) session.engine().sendAppPause(paused = true);
        if (back && paused) session.engine().sendAppPause(paused = false);
        if (ev == SDL_WINDOWEVENT_RESIZED) settings.rememberWindowSize(e.window.data1, e.window.data2);
      }
    }
    if (exitSaver.exitRequested() || session.engine().quitRequested()) running = false;
    gw.syncSize();
    input.setWindowSize(gw.width(), gw.height());

    session.runLiveFrame();
    const bool last = frameLimit >= 0 && frame + 1 == frameLimit;
    if (gw.pacer().shows(frame) || last || wantShot) {
      gw.drawUi();
      if (wantShot) writeScreenshot(gw.renderer(), screenshotPath());
      if (screenshotMode && last && !writeScreenshot(gw.renderer(), options.screenshot)) exitCode = 1;
      wantShot = false;
      gw.window().present();
    }
    if (!screenshotMode) gw.pacer().pace(frame);
  }
  const int leftWith = session.leave(exitSaver, options.dump);
  return leftWith != 0 ? leftWith : exitCode;
}

ScenarioResult runRenderedScript(const std::string& scriptText, const std::string& name, std::ostream& out,
                                 const std::string& dumpPath) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto gameWindow = GameWindow::open(true, error);
  if (!gameWindow) return {1, "dustriders: " + error};
  ScenarioHooks hooks;
  hooks.sessionMade = [&gameWindow](GameSession& session) {
    gameWindow->attach(session);
    session.setFrameHook([&gameWindow] { gameWindow->syncSize(); });
  };
  hooks.screenshot = [&gameWindow](const std::string& path, std::string& why) {
    gameWindow->drawUi();
    gameWindow->window().present();
    Image image;
    if (!gameWindow->renderer().readPixels(image)) {
      why = "the renderer has no pixels";
      return false;
    }
    return PngWriter::write(path, image, why);
  };
  return runScenario(scriptText, name, out, dumpPath, hooks);
}

} // namespace dr::app
