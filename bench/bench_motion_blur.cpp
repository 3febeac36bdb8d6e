// What the race camera's per-object motion blur costs: an autopilot race on level 8 drawn at
// 1280x720 offscreen through Mesa (SDL_VIDEODRIVER=offscreen, glFinish every frame), with the
// player's "motion blur" setting off and on. The bikes, the rivals and their parts are blurred.
// Counters: mean_ms, p50_ms, p99_ms are wall time per whole frame (game, physics and drawing);
// cpu_ms is the whole process's CPU time per frame (all rasteriser threads): the work itself, which
// a busy machine does not inflate the way it does the wall time; views is what the renderer drew
// per frame (the velocity pass is one).
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/settings/SettingsKeeper.h"
#include "engine/backends/GlRenderer.h"
#include "engine/backends/GlWindow.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/race/endlessmodeGraphics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <vector>

#include <sys/resource.h>

namespace {

double processCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void raceFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  dr::GlWindow::Settings ws;
  ws.width = 1280;
  ws.height = 720;
  ws.hidden = true;
  ws.vsync = false;
  auto window = dr::GlWindow::create(ws, error);
  std::unique_ptr<dr::GlRenderer> renderer = window ? dr::GlRenderer::create(error) : nullptr;
  if (!renderer) {
    state.SkipWithError(("no OpenGL: " + error).c_str());
    return;
  }
  {
    dr::app::GameSession session({});
    session.attachRenderer(*renderer);
    dr::UserSettings settings = session.settings().settings();
    settings.motionBlur = state.range(0) != 0;
    session.settings().change(settings);
    session.store().setInt(dr::game::keys::levels, 8);
    if (!session.engine().loadScene("desert")) {
      state.SkipWithError("no race scene in this build");
      return;
    }
    session.autopilot().enabled = true;
    for (int i = 0; i < 420; ++i) session.runFrame(); // through the start camera, into the race
    std::vector<double> ms;
    const double cpuStart = processCpuMs();
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      session.runFrame();
      window->present();
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      const dr::game::GameModeState& mode = dr::game::shared::endlessmodeGraphics::gameMode;
      if (mode == dr::game::GameMode::GameOver || mode == dr::game::GameMode::LevelComplete)
        session.engine().reloadScene();
    }
    state.counters["cpu_ms"] = (processCpuMs() - cpuStart) / static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    state.counters["mean_ms"] = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["views"] = renderer->stats().views;
    state.SetLabel(window->describe());
  }
  renderer.reset();
}
BENCHMARK(raceFrame)->ArgName("blur")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
