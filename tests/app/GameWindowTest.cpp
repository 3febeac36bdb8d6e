// The game's window offscreen (no X server): its speed steps, its frame statistics and the
// settings it takes at run time. Fails when OpenGL 3.3 cannot be had: the game needs it.
#include "app/GameWindow.h"
#include "app/Autopilot.h"
#include "app/FrameStatsFile.h"
#include "app/GameSession.h"
#include "app/scenario/StateDump.h"
#include "app/settings/SettingsKeeper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace dr;
using namespace dr::app;

namespace {

std::unique_ptr<GameWindow> openOffscreen(int width = 640, int height = 360) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  GlWindow::Settings settings;
  settings.hidden = true;
  settings.width = width;
  settings.height = height;
  std::string error;
  auto window = GameWindow::open(settings, error);
  EXPECT_TRUE(window) << error;
  return window;
}

void frames(GameWindow& window, int count) {
  for (int i = 0; i < count; ++i) {
    window.pollEvents();
    window.drawFrame();
    window.present();
  }
}

Image shot(GameWindow& window) {
  window.redraw();
  Image image;
  EXPECT_TRUE(window.renderer().readPixels(image));
  window.present();
  return image;
}

void pressKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
}

} // namespace

TEST(GameWindow, SpeedStepsChangeNoPixelButFarProps) {
  auto window = openOffscreen(1280, 720);
  ASSERT_TRUE(window);
  GameSession session({});
  window->attach(session);
  // Level 8 opens without an intro: an intro's dunes cut the ground, and where two surfaces meet
  // at one depth the drawing order picks the pixel.
  session.store().setInt("levels", 8);
  // The motion blur's smear follows whichever of two surfaces at one depth wins, which the
  // drawing order decides: off, so only the steps themselves are compared.
  UserSettings noBlur = session.settings().settings();
  noBlur.motionBlur = false;
  session.settings().change(noBlur);
  session.autopilot().enabled = true;
  ASSERT_TRUE(session.engine().loadScene("desert"));
  // Into the race, where the HUD and its buttons show, without drawing on the way.
  session.renderSystem()->setDrawing(false);
  for (int i = 0; i < 400; ++i) {
    window->pollEvents();
    session.runLiveFrame();
  }
  session.renderSystem()->setDrawing(true);
  window->setRenderScaleFixed(1.0f);

  GameWindow::Tuning plain = GameWindow::Tuning::none();
  // Far props, text outlines, rounded corners and UI layers blended once change on purpose; the
  // other steps must change nothing.
  plain.lowDetail = true;
  plain.uiLightOutline = GameWindow::Tuning{}.uiLightOutline;
  plain.uiArcError = GameWindow::Tuning{}.uiArcError;
  plain.uiBlendOnce = GameWindow::Tuning{}.uiBlendOnce;
  plain.uiCutInGeometry = GameWindow::Tuning{}.uiCutInGeometry; // below
  window->setTuning(plain);
  const Image before = shot(*window);
  window->setTuning(GameWindow::Tuning{});
  const Image after = shot(*window);
  // Pixels whose colour differs by more than `tolerance` in a channel, and the largest difference.
  const auto compare = [](const Image& a, const Image& b, int tolerance) {
    std::pair<std::size_t, int> out{0, 0};
    for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
      int most = 0;
      for (std::size_t k = 0; k < 3; ++k)
        most = std::max(most, std::abs(int(a.pixels[i + k]) - b.pixels[i + k]));
      out.first += most > tolerance;
      out.second = std::max(out.second, most);
    }
    return out;
  };
  ASSERT_EQ(before.pixels.size(), after.pixels.size());
  // A level of rounding where a shape is cut in the geometry (see below) or made crisp.
  EXPECT_EQ(compare(before, after, 1).first, 0u);

  // Cut in the geometry, shapes show the pixels the scissor showed; the colours interpolated at
  // the cuts may round a level the other way.
  GameWindow::Tuning scissored;
  scissored.uiCutInGeometry = false;
  window->setTuning(scissored);
  const Image scissor = shot(*window);
  EXPECT_EQ(compare(scissor, after, 1).first, 0u);

  // Blended once, a panel over its shadow and a button face with its gloss give the same colours
  // (to rounding), but for the soft edges of the buttons' outline rings: a shade on a few pixels.
  GameWindow::Tuning layered;
  layered.uiBlendOnce = false;
  window->setTuning(layered);
  const Image layers = shot(*window);
  window->setTuning(GameWindow::Tuning{});
  const auto [shaded, most] = compare(layers, after, 3);
  EXPECT_GT(compare(layers, after, 0).first, 0u);
  EXPECT_LT(shaded, before.pixels.size() / 4 / 200);
  EXPECT_LE(most, 48);
}

TEST(GameWindow, FrameStatsReachTheOverlayTheDumpAndTheCsvFile) {
  auto window = openOffscreen();
  ASSERT_TRUE(window);
  GameSession session({});
  window->attach(session);
  ASSERT_TRUE(session.engine().loadScene("showcase"));
  const std::string path = (std::filesystem::temp_directory_path() / "dr_frame_stats_test.csv").string();
  FrameStatsFile file;
  std::string error;
  ASSERT_TRUE(file.open(path, error)) << error;
  window->setFrameObserver([&file](const FrameRecord& f) { file.write(f); });

  EXPECT_FALSE(window->overlayVisible());
  pressKey(SDLK_F3);
  frames(*window, 12);
  EXPECT_TRUE(window->overlayVisible());
  window->setFrameObserver(nullptr);
  ASSERT_TRUE(file.close());

  const FrameStatsSummary s = window->frameStats().summary();
  EXPECT_EQ(s.frames, 12);
  EXPECT_GT(s.p50Ms, 0.0);
  EXPECT_GE(s.p99Ms, s.p50Ms);
  EXPECT_GT(s.drawCalls, 0);
  EXPECT_GT(s.triangles, 0);

  const nlohmann::json dump = dumpState(session);
  ASSERT_TRUE(dump.contains("frameStats"));
  EXPECT_EQ(dump["frameStats"]["frames"], 12);
  EXPECT_DOUBLE_EQ(dump["frameStats"]["p99Ms"].get<double>(), s.p99Ms);
  EXPECT_EQ(dump["frameStats"]["drawCalls"], s.drawCalls);
  GameSession headless({});
  EXPECT_FALSE(dumpState(headless).contains("frameStats")); // wall clock would make dumps differ

  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "frame,ms,render_scale,draw_calls,triangles");
  int rows = 0;
  while (std::getline(in, line)) {
    std::stringstream cells(line);
    std::string frame, ms, scale, calls, triangles;
    std::getline(cells, frame, ',');
    std::getline(cells, ms, ',');
    std::getline(cells, scale, ',');
    std::getline(cells, calls, ',');
    std::getline(cells, triangles, ',');
    EXPECT_EQ(std::stoi(frame), rows);
    EXPECT_GT(std::stod(ms), 0.0);
    EXPECT_GE(std::stod(scale), 0.5);
    EXPECT_GT(std::stoi(calls), 0);
    EXPECT_GT(std::stoll(triangles), 0);
    ++rows;
  }
  EXPECT_EQ(rows, 12);
  std::filesystem::remove(path);
}

TEST(GameWindow, SettingsTakeEffectFromTheNextFrame) {
  auto window = openOffscreen();
  ASSERT_TRUE(window);
  GameSession session({});
  window->attach(session);
  ASSERT_TRUE(session.engine().loadScene("showcase"));
  EXPECT_EQ(window->frameCap(), 60); // the settings' default

  for (int cap : {30, 60, 120, 0}) {
    window->setFrameCap(cap);
    EXPECT_EQ(window->frameCap(), cap);
  }
  EXPECT_TRUE(window->setVsync(false));
  EXPECT_FALSE(window->vsync());

  window->setRenderScaleFixed(0.75f);
  EXPECT_FALSE(window->renderScale().isAuto());
  frames(*window, 3);
  EXPECT_FLOAT_EQ(window->renderer().renderScale(), 0.75f);
  EXPECT_FLOAT_EQ(window->frameStats().summary().renderScale, 0.75f);

  window->setWindowSize(800, 450);
  frames(*window, 1);
  int w = 0, h = 0;
  window->window().drawableSize(w, h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(window->renderer().screenWidth(), 800);
  EXPECT_EQ(window->renderer().screenHeight(), 450);

  window->setRenderScaleAuto(1000.0 / 30.0);
  EXPECT_TRUE(window->renderScale().isAuto());
  EXPECT_DOUBLE_EQ(window->renderScale().targetMs(), 1000.0 / 30.0);
  frames(*window, 2);
}

// The player's display settings reach the window: the cap its pacer, "auto" the dynamic
// resolution aiming at the cap's frame time, a fixed scale the renderer.
TEST(GameWindow, DisplaySettingsDriveThePacerAndTheRenderScale) {
  auto window = openOffscreen();
  ASSERT_TRUE(window);
  GameSession session({});
  window->attach(session);
  ASSERT_TRUE(session.engine().loadScene("showcase"));
  struct Case {
    int cap;
    bool automatic;
    float scale;
    double targetMs; // of the automatic scale
  };
  const std::vector<Case> cases = {
      {30, true, 1.0f, 1000.0 / 30.0}, {60, true, 1.0f, 1000.0 / 60.0}, {120, true, 1.0f, 1000.0 / 120.0},
      {0, true, 1.0f, 1000.0 / 60.0},  {60, false, 0.75f, 0.0},         {120, false, 0.5f, 0.0},
  };
  for (const Case& c : cases) {
    UserSettings next = session.settings().settings();
    next.frameCap = c.cap;
    next.autoRenderScale = c.automatic;
    next.renderScale = c.scale;
    session.settings().change(next);
    frames(*window, 2);
    EXPECT_EQ(window->frameCap(), c.cap);
    // Offscreen every frame runs one step, so no picture falls between two.
    EXPECT_FALSE(session.renderSystem()->interpolating()) << "cap " << c.cap;
    EXPECT_EQ(window->renderScale().isAuto(), c.automatic) << "cap " << c.cap;
    if (c.automatic)
      EXPECT_DOUBLE_EQ(window->renderScale().targetMs(), c.targetMs) << "cap " << c.cap;
    else
      EXPECT_FLOAT_EQ(window->renderer().renderScale(), c.scale) << "cap " << c.cap;
    const DisplayState state = session.settings().display().state();
    EXPECT_EQ(state.frameCap, c.cap);
    EXPECT_EQ(state.autoRenderScale, c.automatic);
  }
}

// The windowed game's frame: offscreen (nothing to wait for) each frame runs one game step and
// draws one picture, and a step limit (--frames) is never passed.
TEST(GameWindow, ALiveFrameRunsTheStepsDueThenDrawsOnePicture) {
  auto window = openOffscreen();
  ASSERT_TRUE(window);
  GameSession session({});
  window->attach(session);
  ASSERT_TRUE(session.engine().loadScene("showcase"));
  int pictures = 0;
  window->setFrameObserver([&pictures](const FrameRecord&) { ++pictures; });
  while (window->stepsRun() < 5) {
    ASSERT_TRUE(window->runFrame(5));
    window->present();
  }
  EXPECT_EQ(pictures, 5);
  EXPECT_TRUE(window->runFrame(5)); // the limit reached: the picture again, no step
  EXPECT_EQ(window->stepsRun(), 5);
  EXPECT_TRUE(session.renderSystem()->drawing()); // the steps drew nothing, the picture did
  EXPECT_GT(window->renderer().stats().drawCalls, 0);
  window->setFrameObserver(nullptr);
}
