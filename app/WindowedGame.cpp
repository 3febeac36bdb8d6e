/*
 * Runs the game in a window until a frame limit, an exit request or the window ends it, and plays
 * scenario scripts in a hidden window. A windowed run claims the profile, opens the window, builds
 * the session, attaches the two and loads a scene; then each turn of the loop steps the game,
 * reports status, takes pictures and presents. The session borrows the audio output and the link
 * opener, so the order of the local variables matters. Leaving goes through the session, which
 * decides most of the exit code.
 */
#include "app/WindowedGame.h"

#include "app/Autopilot.h"
#include "app/FrameStatsFile.h"
#include "app/GameSession.h"
#include "app/GameWindow.h"
#include "app/ProfileClaim.h"
#include "app/ScreenshotPath.h"
#include "app/StatusFile.h"
#include "app/VirtualPad.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/backends/SdlAudioOutput.h"
#include "engine/backends/SdlUrlOpener.h"
#include "engine/platform/ExitSaver.h"
#include "engine/render/PngWriter.h"
#include "game/core/RaceState.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace dr::app {

// Only looks at the environment and opens no connection: a variable that is set but empty counts
// as no display.
bool displayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

namespace {

bool writeScreenshot(Renderer& renderer, const std::string& path) {
  Image image;
  std::string error;
  // A failed readPixels() skips the write and leaves the error empty, which is why an empty error
  // is printed as "no pixels".
  if (!renderer.readPixels(image) || !PngWriter::write(path, image, error)) {
    std::fprintf(stderr, "dustriders: screenshot failed: %s\n", error.empty() ? "no pixels" : error.c_str());
    return false;
  }
  std::printf("dustriders: screenshot %s\n", path.c_str());
  return true;
}

} // namespace

int runWindowed(const AppOptions& options) {
  const bool screenshotMode = !options.screenshot.empty();
  ProfileClaim claim(options.profile);
  // The claim comes before the window, so a refused profile ends the run with code 2 and no window
  // opened.
  if (claim.tellIfRefused()) {
    // Started from a launcher there is no terminal to read: say it on the screen too.
    if (!screenshotMode && displayAvailable())
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Dust Riders", claim.refusal().c_str(), nullptr);
    return 2;
  }
  // SDL reads this variable when its video starts, so it must be set before the window opens. The
  // last argument 0 keeps a driver the user has already chosen.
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
  GlWindow::Settings windowSettings;
  windowSettings.hidden = screenshotMode;
  auto window = GameWindow::open(windowSettings, error);
  if (!window) {
    std::fprintf(stderr, "dustriders: %s\n", error.c_str());
    return 1;
  }
  FrameStatsFile frameFile;
  if (!options.frameStats.empty()) {
    // A stats file that cannot be opened stops the run, while a failing status file further down
    // is merely dropped.
    if (!frameFile.open(options.frameStats, error)) {
      std::fprintf(stderr, "dustriders: --frame-stats: %s\n", error.c_str());
      return 2;
    }
    // The observer holds frameFile by reference, so it is taken off again before the file is
    // closed.
    window->setFrameObserver([&frameFile](const FrameRecord& f) { frameFile.write(f); });
  }

  ExitSaver exitSaver;
  // Declared before the session: its sound sources must go before the device they play on.
  Log audioLog;
  audioLog.setPrinting(true);
  // Stays null in screenshot mode, where no sound device is opened.
  std::unique_ptr<SdlAudioOutput> audio;
  SdlUrlOpener links;
  SessionOptions sessionOptions;
  sessionOptions.profile = claim.path();
  sessionOptions.settings = options.settings;
  sessionOptions.seed = options.seed;
  sessionOptions.ads = options.ads;
  GameSession session(sessionOptions);
  window->attach(session);
  if (!screenshotMode) {
    // Made while the splash shows, so the first race finds its music ready.
    session.clips().buildAllInBackground();
    session.setUrlOpener(links);
    audio = std::make_unique<SdlAudioOutput>(&audioLog);
    session.setAudioOutput(*audio);
  }
  // A scripted gamepad stands in for a real one in tests.
  if (const char* script = std::getenv("DUSTRIDERS_PAD_SCRIPT"); script && *script)
    window->setVirtualPad(VirtualPad::fromScript(script));

  session.autopilot().enabled = options.autopilot;
  // The command line's level is for this run only: the profile keeps the player's own choice.
  if (options.level > 0) session.store().setIntForThisRun("levels", options.level);
  const SettingsStore& store = session.store();
  // An in-memory store is meant to forget, so the notice appears only for a real profile that
  // cannot be kept; otherwise it is empty.
  window->setNotice(store.path() != ":memory:" && !store.isPersistent()
                        ? "Progress is not being saved. " + store.openReport()
                        : std::string());
  game::shared::bikeSelection::bikeCount = options.bike;
  // The game opens on its splash, then the main menu; a race asked for (a level, the autopilot)
  // starts at once.
  const bool hasRace = session.engine().scenes().has("desert");
  const bool raceAsked = options.autopilot || options.level > 0;
  // The first match wins: the scene named on the command line, the race if one was asked for, the
  // splash, the race again, then the showcase. With level 3 and no scene named, "desert" is loaded
  // if the game has it, else "splash".
  const std::string scene = !options.scene.empty()                    ? options.scene
                            : hasRace && raceAsked                    ? "desert"
                            : session.engine().scenes().has("splash") ? "splash"
                            : hasRace                                 ? "desert"
                                                                      : "showcase";
  if (!session.engine().loadScene(scene)) {
    std::fprintf(stderr, "dustriders: no scene named \"%s\"\n", scene.c_str());
    return 2;
  }

  // --frames counts game steps (60 a second), however many pictures the frame cap shows.
  const std::int64_t frameLimit = options.frames >= 0 ? options.frames : (screenshotMode ? 60 : -1);
  int exitCode = 0;
  std::optional<StatusFile> status;
  if (!options.status.empty()) status.emplace(options.status);
  // After one failed write the status is reset, so the message appears once and later calls return
  // at the top.
  const auto reportStatus = [&](bool force) {
    if (!status) return;
    const SceneObject* focused = session.ui().focus().focused();
    if (!status->update(window->stepsRun(), session.engine().sceneName(), focused ? focused->name() : "", force)) {
      std::fprintf(stderr, "dustriders: --status: \"%s\" could not be written; going on without it\n",
                   options.status.c_str());
      status.reset();
    }
  };
  reportStatus(true);
  while (frameLimit < 0 || window->stepsRun() < frameLimit) {
    // The limit is handed to runFrame() because one picture may cover several game steps; the test
    // for the last frame below needs the step count to land exactly on it.
    if (exitSaver.exitRequested() || !window->runFrame(frameLimit)) break;
    reportStatus(false);
    const bool last = frameLimit >= 0 && window->stepsRun() == frameLimit;
    if (window->takeScreenshotRequest()) writeScreenshot(window->renderer(), screenshotPath());
    // A failed picture does not break off the run: the code is kept until the session has left in
    // the usual way.
    if (screenshotMode && last && !writeScreenshot(window->renderer(), options.screenshot)) exitCode = 1;
    window->present();
  }
  reportStatus(true);
  window->setFrameObserver(nullptr);
  // Closing is checked too, since buffered data may fail to reach the disk only at this point.
  if (frameFile.isOpen() && !frameFile.close())
    std::fprintf(stderr, "dustriders: --frame-stats: the file could not be written in full\n");
  const int leftWith = session.leave(exitSaver, options.dump);
  // A failure to leave outranks a failed screenshot.
  return leftWith != 0 ? leftWith : exitCode;
}

ScenarioResult runRenderedScript(const std::string& scriptText, const std::string& name, std::ostream& out,
                                 const std::string& dumpPath) {
  // Must precede the opening of the window, and keeps a video driver that is already set.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  GlWindow::Settings windowSettings;
  windowSettings.hidden = true;
  auto gameWindow = GameWindow::open(windowSettings, error);
  if (!gameWindow) return {1, "dustriders: " + error};
  ScenarioHooks hooks;
  // The window lives in this function and the session inside runScenario(), so the window outlives
  // the session that these hooks tie to it.
  hooks.sessionMade = [&gameWindow](GameSession& session) {
    gameWindow->attach(session);
    session.setFrameHook([&gameWindow] { gameWindow->sizeViews(); });
  };
  // The UI is drawn anew and presented before the pixels are read, so the picture shows the state
  // at the script's current command. A false return with `why` filled in becomes that command's
  // failure.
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
