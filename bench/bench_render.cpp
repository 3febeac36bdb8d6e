// Frame cost of the renderer: 2,000 objects on a desert road at 1280x720, drawn
// offscreen through Mesa (SDL_VIDEODRIVER=offscreen, glFinish every frame), at render
// scale 100% and 50%, smooth or blocky (texture sampling and the stretch), with and
// without low-detail meshes for far round shapes; plus the CPU-only planning cost on the null backend.
// Counters: mean_ms, p50_ms, p99_ms are wall time per frame; cpu_ms is the whole
// process's CPU time per frame (all rasteriser threads), what two cores must fit.

#include "engine/backends/GlRenderer.h"
#include "engine/backends/GlWindow.h"
#include "engine/render/AccumulationBlurEffect.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureMaker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <random>

#include <sys/resource.h>

namespace dr {
namespace {

// The benchmark names spell out this number, so a change here has to be carried into them; the GL
// and planning runs share it, which keeps their results comparable.
constexpr int kObjects = 2000;

// The mesh and material ids in content were handed out by the renderer given to buildScene, so a
// scene is drawn with that same renderer. Between frames only the camera moves.
struct BenchScene {
  FrameContent content;
  CameraView camera;
};

// Registers textures, materials and meshes with r, then scatters objects from a generator with a
// fixed seed, so that runs of one build measure the same picture. Turning lowDetail on draws no
// random numbers, so the layout is identical with and without it.
BenchScene buildScene(Renderer& r, int objects, bool lowDetail) {
  BenchScene s;
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const TextureId sand =
      r.addTexture(TextureMaker::noise(128, 128, {0.72f, 0.55f, 0.36f, 1}, {0.98f, 0.84f, 0.62f, 1}, 3));
  const TextureId grain = r.addTexture(TextureMaker::noise(64, 64, {0.8f, 0.8f, 0.8f, 1}, {1, 1, 1, 1}, 4));
  const TextureId flame = r.addTexture(TextureMaker::flame(64));
  const MaterialId sandMat = r.addMaterial({Vec4(1.0f), sand});
  const MaterialId roadMat = r.addMaterial({Vec4(1.0f), grain});
  const MaterialId flameMat = r.addMaterial({Vec4(1.0f), flame, Shading::Emissive, Blend::Additive, true});
  std::vector<MaterialId> paints;
  for (int i = 0; i < 8; ++i)
    paints.push_back(
        r.addMaterial({Vec4(0.3f + 0.7f * unit(rng), 0.3f + 0.6f * unit(rng), 0.2f + 0.6f * unit(rng), 1)}));
  const MeshId meshes[] = {
      r.addMesh(MeshBuilder::box({1.8f, 1.2f, 4.0f})), r.addMesh(MeshBuilder::cylinder(0.4f, 1.0f, 14)),
      r.addMesh(MeshBuilder::capsule(0.3f, 1.8f, 3, 10)), r.addMesh(MeshBuilder::sphere(0.8f, 6, 10)),
      r.addMesh(MeshBuilder::box(Vec3(1.0f)))};
  if (lowDetail) { // round shapes get coarse stand-ins past 60 units
    r.setLowDetailMesh(meshes[1], r.addMesh(MeshBuilder::cylinder(0.4f, 1.0f, 6)), 60.0f);
    r.setLowDetailMesh(meshes[2], r.addMesh(MeshBuilder::capsule(0.3f, 1.8f, 1, 6)), 60.0f);
    r.setLowDetailMesh(meshes[3], r.addMesh(MeshBuilder::sphere(0.8f, 3, 6)), 60.0f);
  }
  RoadStripShape shape;
  shape.length = 1000.0f;
  shape.lanes = 3;
  // The sand sits 0.02 lower than the road's origin, which keeps the two large surfaces from
  // fighting over the same depth.
  s.content.items.push_back(
      {r.addMesh(MeshBuilder::plane(2000, 2000, 8)), sandMat, glm::translate(Mat4(1.0f), {3, -0.02f, 500})});
  s.content.items.push_back(
      {r.addMesh(MeshBuilder::roadStrip(shape)), roadMat, glm::translate(Mat4(1.0f), {3, 0, -20})});
  for (int i = 0; i < objects; ++i) {
    // x runs from -17 to 23, centred on the camera's x of 3, and z from 0 to 400. Braces evaluate
    // left to right, so x takes its random number before z.
    const Vec3 p{-17.0f + 40.0f * unit(rng), 0.6f, 400.0f * unit(rng)};
    const float yaw = 360.0f * unit(rng);
    const Mat4 world = glm::translate(Mat4(1.0f), p) * glm::mat4_cast(quatFromEulerDegrees({0, yaw, 0}));
    // Five meshes against eight paints repeat only after 40 objects, so 2,000 objects hold 40 mesh
    // and paint pairs, 50 of each. The same count gives 1,000 shadows and 50 flames.
    s.content.items.push_back({meshes[i % 5], paints[i % paints.size()], world});
    if (i % 2 == 0) s.content.shadows.push_back({{p.x, 0.0f, p.z}, 1.2f, 0.5f});
    if (i % 40 == 0) s.content.effects.push_back({p + Vec3(0, 1.2f, 0), {1.0f, 1.4f}, 0.0f, flameMat});
  }
  s.camera.position = {3.0f, 2.6f, -8.0f};
  s.camera.rotation = lookRotation({0.0f, -0.15f, 1.0f});
  // From the starting z of -8 this reaches well past the last object at 400, so the far plane cuts
  // none of the scattered objects.
  s.camera.farClip = 600.0f;
  return s;
}

// Adds user and system time of the whole process, in milliseconds: 2 s and 500,000 µs make 2,500.
// Only the difference between two calls is useful, as the total counts from process start.
double processCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Sorts ms in place, so the caller loses the frame order. Times cover every measured frame,
// whereas the draw counters are whatever st holds after the last one. An empty list reports
// nothing.
void reportTimes(benchmark::State& state, std::vector<double>& ms, const RenderStats& st) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["mean_ms"] = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
  // With 600 frames the median is the entry at index 300 and p99 the one at 594, the sixth
  // slowest.
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] =
      ms[std::min(ms.size() - 1, static_cast<std::size_t>(static_cast<double>(ms.size()) * 0.99))];
  state.counters["drawn"] = st.itemsDrawn;
  state.counters["culled"] = st.itemsCulled;
  state.counters["draw_calls"] = st.drawCalls;
  state.counters["triangles"] = static_cast<double>(st.triangles);
}

// The camera rides forward so culling and sorting see a new picture every frame.
// With `boostBlur` the boost's accumulation blur runs over every frame.
void glFrame2000Objects(benchmark::State& state, bool boostBlur) {
  // The final 0 leaves a driver already set in the environment alone. This has to come before the
  // window is created to have an effect on it.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  GlWindow::Settings settings;
  settings.width = 1280;
  settings.height = 720;
  settings.hidden = true;
  settings.vsync = false;
  // The renderer needs the window's GL context, so it is only tried once the window exists; either
  // failure leaves its reason in error.
  auto window = GlWindow::create(settings, error);
  std::unique_ptr<GlRenderer> renderer = window ? GlRenderer::create(error) : nullptr;
  if (!renderer) {
    state.SkipWithError(("no OpenGL: " + error).c_str());
    return;
  }
  BenchScene scene = buildScene(*renderer, kObjects, state.range(1) != 0);
  // range(0) is the scale in percent, so 50 becomes 0.5. range(2) switches both the stretch to the
  // window and the texture sampling, which therefore never differ within a case.
  renderer->setRenderScale(static_cast<float>(state.range(0)) / 100.0f, state.range(2) != 0);
  renderer->setTextureSmoothing(state.range(2) != 0);
  if (boostBlur) {
    auto blur = std::make_shared<AccumulationBlurEffect>();
    blur->active = true;
    renderer->addPostEffect(blur);
  }
  int w = 0, h = 0;
  window->drawableSize(w, h);
  // One frame first so shader compilation is not measured.
  renderer->beginFrame(w, h);
  renderer->drawView(scene.camera, scene.content);
  renderer->endFrame();
  window->present();
  std::vector<double> ms;
  int frame = 0;
  // Read after scene building and the warm-up frame, so neither counts towards cpu_ms.
  const double cpuStart = processCpuMs();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Half a unit per frame takes the camera from -8 to 141.5 at frame 299, then back to the
    // start; 600 iterations make exactly two rides.
    scene.camera.position.z = -8.0f + static_cast<float>(frame++ % 300) * 0.5f;
    renderer->beginFrame(w, h);
    renderer->drawView(scene.camera, scene.content);
    renderer->endFrame();
    window->present(); // offscreen: glFinish, so the frame is really done
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["cpu_ms"] = (processCpuMs() - cpuStart) / std::max(frame, 1);
  reportTimes(state, ms, renderer->stats());
  state.SetLabel(window->describe());
  // Stats and label are read before this point, and the renderer goes while its window is still
  // alive.
  renderer.reset();
}
void BM_GlFrame2000Objects(benchmark::State& state) { glFrame2000Objects(state, false); }
void BM_GlFrame2000ObjectsBoostBlur(benchmark::State& state) { glFrame2000Objects(state, true); }
BENCHMARK(BM_GlFrame2000ObjectsBoostBlur)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->ArgNames({"scale", "lod", "smooth"})
    ->Args({100, 1, 1});
// Neighbouring cases differ in one argument wherever possible: the first two isolate low-detail
// meshes, the second and third smoothing. The fixed count gives every case the same camera path.
BENCHMARK(BM_GlFrame2000Objects)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->ArgNames({"scale", "lod", "smooth"})
    ->Args({100, 0, 1})
    ->Args({100, 1, 1})
    ->Args({100, 1, 0})
    ->Args({50, 1, 1})
    ->Args({50, 1, 0});

// Culling, batching and sorting alone, without a GPU.
void BM_PlanFrame2000Objects(benchmark::State& state) {
  NullRenderer renderer;
  BenchScene scene = buildScene(renderer, kObjects, true);
  std::vector<double> ms;
  int frame = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.camera.position.z = -8.0f + static_cast<float>(frame++ % 300) * 0.5f;
    renderer.beginFrame(1280, 720);
    renderer.drawView(scene.camera, scene.content);
    renderer.endFrame();
    benchmark::DoNotOptimize(renderer.stats());
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  reportTimes(state, ms, renderer.stats());
}
// The benchmark's own time is in microseconds, but the counters from reportTimes stay in
// milliseconds.
BENCHMARK(BM_PlanFrame2000Objects)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dr
