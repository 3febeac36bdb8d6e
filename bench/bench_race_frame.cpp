// Frame time of a real race: the desert scene on a busy level with the autopilot riding, drawn
// offscreen through Mesa (SDL_VIDEODRIVER=offscreen) by the game's own window code, the UI
// included, at 1280x720 and 800x450. Every game frame is drawn once per configuration below,
// each measured from the start of its drawing to the end of its buffer swap (offscreen: glFinish),
// so all of them see exactly the same frames. The configurations add the speed steps one by
// one; the last lets the automatic render scale pick the scale.
//
// Run by hand (never from ctest): build/bench/bench_race_frame, or bench/race-frame-table for
// both thread counts side by side. DR_BENCH_LEVEL picks the level (default 23, the heaviest
// in bench/race-frame-levels), DR_BENCH_FRAMES the measured frames (default 300), DR_BENCH_ONLY=TEXT
// only the configurations whose names hold TEXT. LP_NUM_THREADS=2 gives
// the two-thread figures. "main ms" is the CPU time of the main thread per frame: the game, the
// UI's geometry and the driver's vertex work, setup and binning; the rest of a frame's time is
// the rasteriser threads shading pixels. "cpu ms" is the CPU time of all threads per frame, which
// a busy machine does not stretch the way it stretches wall-clock times.

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/GameWindow.h"
#include "app/settings/SettingsKeeper.h"
#include "engine/backends/UiDrawArea.h"
#include "engine/render/FrameStats.h"
#include "engine/render/RenderScaleController.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace dr::app {
namespace {

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// CPU time of the calling thread: what the main thread itself spends (vertex work, setup,
// binning, the game's own code), as against the rasteriser threads.
double cpuMs(int who) {
  rusage u{};
  getrusage(who, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct BenchConfig {
  const char* name;
  GameWindow::Tuning tuning;
  bool dynamicScale = false;
  float fixedScale = 1.0f;
  bool smooth = true;
  bool motionBlur = true; // the player's setting (on by default)
};

std::vector<BenchConfig> configs() {
  GameWindow::Tuning t = GameWindow::Tuning::none(); // as the game drew before these steps
  std::vector<BenchConfig> list;
  list.push_back({"before", t});
  t.uiSolidTexture = true;
  list.push_back({"+ UI shapes on a 1x1 texture", t});
  t.lowDetail = true;
  list.push_back({"+ coarser far props", t});
  t.uiTrimHidden = true;
  list.push_back({"+ hidden button layers cut", t});
  t.groundLast = true;
  list.push_back({"+ ground after what is on it", t});
  t.uiLightOutline = true;
  t.uiArcError = 1.0f;
  list.push_back({"+ lighter UI (outline, corners)", t});
  GameWindow::Tuning lastUi = t; // the UI as it was before the steps below, for the fixed-scale rows
  t.uiBlendOnce = true;
  list.push_back({"+ UI layers blended once", t});
  t.uiCutInGeometry = true;
  list.push_back({"+ UI cuts in geometry", t});
  list.push_back({"+ dynamic scale (auto)", t, true});
  list.push_back({"  (all steps, fixed scale 0.5)", t, false, 0.5f});
  list.push_back({"  (UI as last session, fixed 0.5)", lastUi, false, 0.5f});
  GameWindow::Tuning bare = t;
  bare.ui = false;
  list.push_back({"  (no UI at all, fixed 0.5)", bare, false, 0.5f});
  list.push_back({"  (no UI at all, fixed 1.0)", bare, false, 1.0f});
  list.push_back({"  (no UI, no blur, fixed 0.5)", bare, false, 0.5f, true, false});
  list.push_back({"  (motion blur off, fixed 0.5)", t, false, 0.5f, true, false});
  list.push_back({"  (blocky stretch, fixed 0.5)", t, false, 0.5f, false});
  GameWindow::Tuning jagged = t;
  jagged.uiAntiAliased = false;
  list.push_back({"  (UI edges not smoothed, fixed 0.5)", jagged, false, 0.5f});
  return list;
}

void BM_RaceFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const int level = envInt("DR_BENCH_LEVEL", 23);
  const int frames = envInt("DR_BENCH_FRAMES", 300);
  GlWindow::Settings settings;
  settings.width = width;
  settings.height = height;
  settings.hidden = true;
  settings.vsync = false;
  std::string error;
  auto window = GameWindow::open(settings, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  SessionOptions options;
  options.seed = 1;
  GameSession session(options);
  window->attach(session);
  window->setWindowSize(width, height); // over the default settings' 1280x720
  session.store().setInt("levels", level);
  // Full stocks: an empty one makes the autopilot stop the race for a supply panel and its video,
  // and the frames measured would be an ad, not a race.
  for (const char* stock : {game::keys::ammos, game::keys::missile, game::keys::boosts, game::keys::shields})
    session.store().setInt(stock, 999);
  session.autopilot().enabled = true;
  if (!session.engine().loadScene("desert")) {
    state.SkipWithError("no race scene in this build");
    return;
  }
  // Past the level's intro and the start sequence and two seconds into the race, without drawing.
  RenderSystem& render = *session.renderSystem();
  render.setDrawing(false);
  for (int i = 0, riding = 0; riding < 120 && i < 60 * 60; ++i) {
    window->pollEvents();
    session.runLiveFrame();
    if (game::shared::tiltControl::startTiltAfterCam) ++riding;
  }

  std::vector<BenchConfig> list = configs();
  // DR_BENCH_ONLY=TEXT keeps the configurations whose names hold TEXT (for a profiler's run).
  if (const char* only = std::getenv("DR_BENCH_ONLY"); only && *only)
    std::erase_if(
        list, [only](const BenchConfig& c) { return std::string(c.name).find(only) == std::string::npos; });
  std::vector<std::vector<double>> ms(list.size());
  std::vector<double> mainCpu(list.size(), 0.0), allCpu(list.size(), 0.0);
  std::vector<long long> uiTriangles(list.size(), 0);
  std::vector<double> uiArea(list.size(), 0.0);
  std::vector<RenderScaleController> scales(list.size());
  for (std::size_t c = 0; c < list.size(); ++c) {
    if (list[c].dynamicScale)
      scales[c].setAuto(1000.0 / 60.0);
    else
      scales[c].setFixed(list[c].fixedScale);
  }
  RenderStats drawn;
  const auto useBlur = [&session](bool on) {
    if (session.settings().settings().motionBlur == on) return;
    UserSettings next = session.settings().settings();
    next.motionBlur = on;
    session.settings().change(next);
  };
  // One frame each way first, so shader compilation and first uploads are not measured.
  for (const BenchConfig& c : list) {
    useBlur(c.motionBlur);
    window->setTuning(c.tuning);
    window->redraw();
    window->present();
  }
  // The automatic scale settles first (four seconds of frames), so what is measured is where it
  // settled, not its way there.
  for (std::size_t c = 0; c < list.size(); ++c) {
    if (!list[c].dynamicScale) continue;
    useBlur(list[c].motionBlur);
    window->setTuning(list[c].tuning);
    for (int i = 0; i < 240; ++i) {
      window->renderer().setRenderScale(scales[c].scale(), list[c].smooth);
      const auto start = std::chrono::steady_clock::now();
      window->redraw();
      window->present();
      scales[c].update(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  int notRacing = 0; // frames measured outside the race itself (a pause, an ad, the finish)
  for (auto _ : state) {
    for (int f = 0; f < frames; ++f) {
      window->pollEvents();
      session.runLiveFrame();
      if (!(game::shared::endlessmodeGraphics::gameMode == game::GameMode::Idle)) ++notRacing;
      // The first picture after a game step costs the main thread more (fresh buffers): each frame
      // another configuration goes first, so none of them pays it every time.
      for (std::size_t k = 0; k < list.size(); ++k) {
        const std::size_t c = (k + static_cast<std::size_t>(f)) % list.size();
        useBlur(list[c].motionBlur);
        window->setTuning(list[c].tuning);
        window->renderer().setRenderScale(scales[c].scale(), list[c].smooth);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuMs(RUSAGE_THREAD), allStart = cpuMs(RUSAGE_SELF);
        window->redraw();
        window->present();
        mainCpu[c] += cpuMs(RUSAGE_THREAD) - cpuStart;
        allCpu[c] += cpuMs(RUSAGE_SELF) - allStart;
        const double t =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ms[c].push_back(t);
        scales[c].update(t);
        if (c == 0) drawn = window->renderer().stats();
        uiTriangles[c] = window->frameStats().summary().triangles - window->renderer().stats().triangles;
        // The UI's blended pixels, of the last frame (it walks every triangle).
        if (const ImDrawData* ui = ImGui::GetDrawData(); ui && f == frames - 1)
          uiArea[c] = UiDrawArea::of(*ui);
      }
    }
  }

  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("\nlevel %d, %dx%d, %d frames (%d of them not racing), LP_NUM_THREADS=%s, %s\n", level, width,
              height, frames, notRacing, threads ? threads : "(all cores)", window->window().describe().c_str());
  std::printf("  %-32s %9s %9s %7s %9s %9s %9s %9s\n", "configuration", "p50 ms", "p99 ms", "scale",
              "main ms", "cpu ms", "UI tris", "UI kpx");
  for (std::size_t c = 0; c < list.size(); ++c) {
    std::vector<double> sample = ms[c];
    const double p50 = framePercentile(sample, 0.5), p99 = framePercentile(sample, 0.99);
    const double count = static_cast<double>(std::max<std::size_t>(ms[c].size(), 1));
    const double mainMs = mainCpu[c] / count, allMs = allCpu[c] / count;
    std::printf("  %-32s %9.2f %9.2f %7.2f %9.2f %9.2f %9lld %9.0f\n", list[c].name, p50, p99,
                scales[c].scale(), mainMs, allMs, uiTriangles[c], uiArea[c] / 1000.0);
    // One line per configuration for bench/race-frame-table.
    std::fprintf(stderr, "row|%dx%d|%s|%.2f|%.2f|%.2f|%.2f|%.2f\n", width, height, list[c].name, p50, p99,
                 scales[c].scale(), mainMs, allMs);
    const std::string key = std::to_string(c);
    state.counters["p50_" + key] = p50;
    state.counters["p99_" + key] = p99;
  }
  std::printf("  scene: %d views, %d draw calls, %lld triangles\n", drawn.views, drawn.drawCalls,
              static_cast<long long>(drawn.triangles));
  std::fflush(stdout);
}
BENCHMARK(BM_RaceFrame)
    ->ArgNames({"w", "h"})
    ->Args({1280, 720})
    ->Args({800, 450})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace dr::app
