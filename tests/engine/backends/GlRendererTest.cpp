// Renders through Mesa with SDL's offscreen driver (EGL, no display needed). If no GL
// 3.3 context can be made these tests fail: the renderer is part of the product.

#include "ShowcaseScene.h"

#include "engine/render/AccumulationBlurEffect.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/TextureMaker.h"
#include "engine/render/VignetteEffect.h"
#include "tests/engine/backends/OffscreenGl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace dr {
namespace {

// The weights add up to 1, so white gives 1 and black 0; alpha is ignored.
float luminance(Vec4 c) { return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z; }

// Gives each test its own offscreen window and renderer, and a draw helper that turns one view
// into an image. Settings and effects therefore never carry over from one test to the next.
class GlRendering : public ::testing::Test {
protected:
  static constexpr int kWidth = 640, kHeight = 360;

  void SetUp() override {
    // A fatal failure while opening the context ends SetUp, and GoogleTest then skips the test
    // body, so no test runs with a null renderer.
    ASSERT_NO_FATAL_FAILURE(test::openOffscreenGl("render test", kWidth, kHeight, window, renderer));
  }
  void TearDown() override {
    renderer.reset(); // needs the context, so before the window
    window.reset();
  }

  // Runs one whole frame and returns its pixels. Reading comes after endFrame, so the tint and any
  // effects are included, and before present, because a swap leaves the back buffer's contents
  // undefined.
  Image draw(const CameraView& view, const FrameContent& content, Vec4 tint = Vec4(0.0f)) {
    int w = 0, h = 0;
    window->drawableSize(w, h);
    renderer->beginFrame(w, h);
    renderer->drawView(view, content);
    renderer->endFrame(tint);
    Image img;
    // EXPECT, not ASSERT, because ASSERT can only be used in functions that return nothing.
    EXPECT_TRUE(renderer->readPixels(img)) << renderer->lastError();
    window->present();
    return img;
  }

  std::unique_ptr<GlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
};

TEST_F(GlRendering, RoadSceneShowsSkyRoadAndTheCrate) {
  const ShowcaseScene scene = ShowcaseScene::build(*renderer);
  const Image img = draw(scene.camera, scene.content);
  ASSERT_EQ(img.width, kWidth);
  ASSERT_EQ(img.height, kHeight);
  std::string error;
  EXPECT_TRUE(PngWriter::write("/tmp/render_test.png", img, error)) << error;

  // Top rows: sky, blue above anything else.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < kWidth; x += 16) {
      const Vec4 c = img.at(x, y);
      EXPECT_GT(c.z, c.x + 0.2f) << x << "," << y;
      EXPECT_GT(c.z, 0.6f);
    }
  // Bottom centre: grey asphalt in the middle lane.
  const Vec4 road = img.at(kWidth / 2, kHeight - 3);
  // Nearly equal channels mean grey, and the luminance bounds below rule out both black and white.
  EXPECT_NEAR(road.x, road.y, 0.06f);
  EXPECT_NEAR(road.y, road.z, 0.08f);
  EXPECT_GT(luminance(road), 0.15f);
  EXPECT_LT(luminance(road), 0.65f);
  // The crate: strong yellow where its centre projects.
  const Vec2 p = scene.project(scene.crateCentre, kWidth, kHeight);
  const Vec4 crate = img.at(static_cast<int>(p.x), static_cast<int>(p.y));
  EXPECT_GT(crate.x, 0.7f);
  EXPECT_GT(crate.y, 0.5f);
  EXPECT_LT(crate.z, 0.35f);
  // Far from uniform.
  std::set<std::uint32_t> colours;
  // Pixels are four bytes each; the first three are packed into one number and alpha is left out,
  // so the set counts distinct colours.
  for (std::size_t i = 0; i < img.pixels.size(); i += 4)
    colours.insert(img.pixels[i] | img.pixels[i + 1] << 8 | img.pixels[i + 2] << 16);
  EXPECT_GT(colours.size(), 500u);
}

TEST_F(GlRendering, LowerRenderScaleStillFillsTheScreen) {
  const ShowcaseScene scene = ShowcaseScene::build(*renderer);
  const Image full = draw(scene.camera, scene.content);
  renderer->setRenderScale(0.5f);
  const Image half = draw(scene.camera, scene.content);
  ASSERT_EQ(half.width, kWidth);
  // Same picture, softer: every sample of a coarse grid stays close to the full-size one.
  int far = 0;
  // Each comparison adds 0 or 1, so far counts the grid points whose colour moved by more than
  // 0.25. A few are allowed, since hard edges blur when a smaller picture is stretched.
  for (int y = 8; y < kHeight; y += 24)
    for (int x = 8; x < kWidth; x += 24) far += glm::length(half.at(x, y) - full.at(x, y)) > 0.25f;
  EXPECT_LT(far, 12) << "of " << (kWidth / 24) * (kHeight / 24);
  const Vec2 p = scene.project(scene.crateCentre, kWidth, kHeight);
  EXPECT_GT(half.at(int(p.x), int(p.y)).x, 0.7f);
}

TEST_F(GlRendering, TextureSmoothingBlendsTexelsOnlyWhenOn) {
  // A 4x4 checkerboard blown up over the screen: smooth sampling makes in-between greys.
  const MeshId screen = renderer->addMesh(MeshBuilder::quad(2.0f, 2.0f));
  const TextureId checks = renderer->addTexture(TextureMaker::checks(4, 4, Vec4(1), Vec4(0, 0, 0, 1), 4));
  FrameContent content;
  content.items.push_back({screen, renderer->addMaterial({Vec4(1.0f), checks, Shading::Unlit}),
                           glm::translate(Mat4(1.0f), Vec3(0, 0, 1))});
  CameraView view;
  // At 90 degrees the view is 2 high at distance 1, because the tangent of 45 degrees is 1, so the
  // quad of side 2 at z = 1 fills the picture's height.
  view.fieldOfViewDegrees = 90.0f;
  view.clear = ClearMode::Colour;
  // Samples every third pixel of the middle row and counts those neither nearly black nor nearly
  // white. Blending between texels produces such values; picking the nearest texel does not.
  auto greys = [](const Image& img) {
    int n = 0;
    for (int x = 0; x < img.width; x += 3)
      n += img.at(x, img.height / 2).x > 0.1f && img.at(x, img.height / 2).x < 0.9f;
    return n;
  };
  // Drawn before the setting is touched, so this also relies on smoothing being on by default.
  const Image smooth = draw(view, content);
  // The texture was added earlier, so the setting has to affect existing textures too, not just
  // new ones.
  renderer->setTextureSmoothing(false);
  const Image blocky = draw(view, content);
  EXPECT_GT(greys(smooth), 20);
  EXPECT_EQ(greys(blocky), 0);
}

TEST_F(GlRendering, FastSettingsStillDrawTheRoadScene) {
  const ShowcaseScene scene = ShowcaseScene::build(*renderer);
  // Both settings change after the scene was built on this renderer, so they must take effect
  // without rebuilding it.
  renderer->setRenderScale(0.5f, false);
  renderer->setTextureSmoothing(false);
  const Image img = draw(scene.camera, scene.content);
  std::string error;
  EXPECT_TRUE(PngWriter::write("/tmp/render_test_fast.png", img, error)) << error;
  EXPECT_GT(img.at(kWidth / 2, 2).z, img.at(kWidth / 2, 2).x + 0.2f);
  const Vec2 p = scene.project(scene.crateCentre, kWidth, kHeight);
  EXPECT_GT(img.at(int(p.x), int(p.y)).x, 0.7f);
}

TEST_F(GlRendering, WorldXGrowsToTheRightAndBehindIsNotDrawn) {
  const MeshId box = renderer->addMesh(MeshBuilder::box(Vec3(1.0f)));
  const MaterialId red = renderer->addMaterial({{1, 0, 0, 1}, {}, Shading::Unlit});
  FrameContent content;
  content.items.push_back({box, red, glm::translate(Mat4(1.0f), Vec3(2.0f, 0.0f, 8.0f))});
  // This box lies behind the default camera, which looks along +z. If it were drawn, its picture
  // would fall around the middle and could add red pixels on the left.
  content.items.push_back({box, red, glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, -8.0f))});
  CameraView view;
  view.clear = ClearMode::Colour;
  const Image img = draw(view, content);
  int left = 0, right = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Vec4 c = img.at(x, y);
      // The conditional picks one of the two counters and the increment applies to that one. Only
      // nearly pure red counts, so the background is left out.
      if (c.x > 0.9f && c.y < 0.1f) (x < kWidth / 2 ? left : right)++;
    }
  EXPECT_EQ(left, 0);
  EXPECT_GT(right, 1000);
  // The box behind the camera must be culled before drawing, not merely end up invisible.
  EXPECT_EQ(renderer->stats().itemsDrawn, 1);
}

TEST_F(GlRendering, OutwardFacesAreTheOnesDrawn) {
  // Lit box seen from the front: we must see its sunlit outside, not its inside.
  const MeshId box = renderer->addMesh(MeshBuilder::box(Vec3(2.0f)));
  FrameContent content;
  content.lighting.sunDirection = {0.0f, 0.0f, 1.0f}; // shining along +z, onto the -z face
  // Ambient light this weak cannot make a pixel bright, so the brightness checked below has to
  // come from the sun.
  content.lighting.ambientSky = content.lighting.ambientGround = Vec3(0.1f);
  content.lighting.fog = false;
  content.items.push_back({box, {}, glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, 6.0f))});
  CameraView view;
  view.clear = ClearMode::Colour;
  const Image img = draw(view, content);
  // With the faces turned inside out, the far wall would show instead. It faces away from the sun,
  // so it would get only the ambient 0.1 and fail this check.
  EXPECT_GT(luminance(img.at(kWidth / 2, kHeight / 2)), 0.9f);
}

TEST_F(GlRendering, RenderTargetPictureCanTextureAMaterial) {
  const MeshId box = renderer->addMesh(MeshBuilder::box(Vec3(1.0f)));
  const MeshId screen = renderer->addMesh(MeshBuilder::quad(2.0f, 2.0f));
  const RenderTargetId target = renderer->addRenderTarget(64, 64);
  ASSERT_TRUE(target) << renderer->lastError();
  // OpenGL uses the name 0 for no texture, so a usable target must report another.
  EXPECT_NE(renderer->nativeTexture(renderer->renderTargetTexture(target)), 0u);
  const MaterialId green = renderer->addMaterial({{0, 1, 0, 1}, {}, Shading::Unlit});
  // The material is made before anything has been drawn into the target, so it must refer to the
  // live texture and not to a copy of its contents.
  const MaterialId monitor =
      renderer->addMaterial({Vec4(1.0f), renderer->renderTargetTexture(target), Shading::Unlit});

  FrameContent inside, outside;
  inside.items.push_back({box, green, glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, 3.0f))});
  // The quad fills the whole screen view: 2 x 2 at the distance where the view is 2 high.
  CameraView screenView;
  screenView.fieldOfViewDegrees = 90.0f;
  screenView.clear = ClearMode::Colour;
  outside.items.push_back({screen, monitor, glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, 1.0f))});
  CameraView sideView;
  sideView.target = target;
  sideView.clear = ClearMode::Colour;
  sideView.clearColour = {0, 0, 1, 1};

  renderer->beginFrame(kWidth, kHeight);
  // The target is filled first because the screen view samples it in the same frame; the other way
  // round the quad would show what the target held before.
  renderer->drawView(sideView, inside);
  renderer->drawView(screenView, outside);
  renderer->endFrame();
  Image img;
  ASSERT_TRUE(renderer->readPixels(img));
  const Vec4 centre = img.at(kWidth / 2, kHeight / 2);
  // Near the top the pixel is still on the quad but outside the green box, so it shows the blue
  // the target was cleared to. That proves the whole target is seen, not just the box.
  const Vec4 edge = img.at(kWidth / 2, 3);
  EXPECT_GT(centre.y, 0.9f);
  EXPECT_LT(centre.z, 0.1f);
  EXPECT_GT(edge.z, 0.9f);
  EXPECT_LT(edge.y, 0.1f);
}

TEST_F(GlRendering, PostEffectAndTintChangeTheFinishedPicture) {
  const ShowcaseScene scene = ShowcaseScene::build(*renderer, 10);
  // Taken before the effect is added, since an added effect applies to the frames that follow.
  const Image plain = draw(scene.camera, scene.content);
  const PostEffectId fx = renderer->addPostEffect(std::make_shared<VignetteEffect>());
  ASSERT_TRUE(fx) << renderer->lastError();
  const Image vignetted = draw(scene.camera, scene.content);
  EXPECT_LT(luminance(vignetted.at(2, 2)), luminance(plain.at(2, 2)) - 0.1f);
  // The vignette must leave the centre alone; an effect that darkened everything would pass the
  // corner check but fail here.
  EXPECT_NEAR(luminance(vignetted.at(kWidth / 2, kHeight / 2)), luminance(plain.at(kWidth / 2, kHeight / 2)),
              0.02f);

  // The vignette is still on. Pure red even in the corner shows that the tint is laid over the
  // effect's result, and that an alpha of 1 covers the picture completely.
  const Image tinted = draw(scene.camera, scene.content, {1, 0, 0, 1});
  for (const Vec2 p : {Vec2(0, 0), Vec2(kWidth / 2, kHeight / 2), Vec2(kWidth - 1, kHeight - 1)})
    EXPECT_EQ(tinted.at(int(p.x), int(p.y)), Vec4(1, 0, 0, 1));
}

// A picture that changes from one frame to the next: with the boost blur on, the second frame
// still shows part of the first; with it off, none.
TEST_F(GlRendering, BoostBlurKeepsATrailOfThePreviousFrame) {
  const ShowcaseScene scene = ShowcaseScene::build(*renderer, 10);
  const Image full = draw(scene.camera, scene.content);
  const Image empty = draw(scene.camera, FrameContent{});
  // The pixel that differs most between the two pictures.
  int bestX = 0, bestY = 0;
  float most = 0.0f;
  // Searches every eighth pixel in both directions for the largest difference, so the trail is
  // measured where it is easiest to tell from rounding noise.
  for (int y = 0; y < kHeight; y += 8)
    for (int x = 0; x < kWidth; x += 8) {
      const float d = std::fabs(luminance(full.at(x, y)) - luminance(empty.at(x, y)));
      if (d > most) most = d, bestX = x, bestY = y;
    }
  // A smaller difference would prove little: at 0.2 the expected trail is 0.1, which the tolerance
  // of 0.1 could hide completely.
  ASSERT_GT(most, 0.2f);

  // The test keeps a share of the effect, so switching active later changes the following frames
  // without adding it again.
  auto blur = std::make_shared<AccumulationBlurEffect>();
  blur->amount = 0.5f;
  ASSERT_TRUE(renderer->addPostEffect(blur)) << renderer->lastError();
  for (bool on : {false, true}) {
    blur->active = on;
    draw(scene.camera, scene.content);
    const Image after = draw(scene.camera, FrameContent{});
    // The latest frame has no items, so whatever sets it apart from the empty picture comes from
    // the frame before. If the two pictures differ by 0.6, a blur of 0.5 should leave about 0.3.
    const float trail = std::fabs(luminance(after.at(bestX, bestY)) - luminance(empty.at(bestX, bestY)));
    if (on)
      EXPECT_NEAR(trail, 0.5f * most, 0.1f);
    else
      EXPECT_LT(trail, 0.02f);
  }
}

// Below render scale 1 the effects run over the smaller picture, and their result still fills
// the screen: the vignette darkens the screen's own corners, the boost blur keeps its trail.
TEST_F(GlRendering, EffectsAtHalfScaleStillCoverTheScreen) {
  renderer->setRenderScale(0.5f);
  const ShowcaseScene scene = ShowcaseScene::build(*renderer, 10);
  const Image plain = draw(scene.camera, scene.content);
  auto vignette = std::make_shared<VignetteEffect>();
  ASSERT_TRUE(renderer->addPostEffect(vignette)) << renderer->lastError();
  const Image vignetted = draw(scene.camera, scene.content);
  ASSERT_EQ(vignetted.width, kWidth);
  // Opposite corners are checked, which catches an effect whose result fills only part of the
  // screen. Each must lose at least 15 percent of its brightness.
  for (const Vec2 p : {Vec2(2, 2), Vec2(kWidth - 3, kHeight - 3)})
    EXPECT_LT(luminance(vignetted.at(int(p.x), int(p.y))), 0.85f * luminance(plain.at(int(p.x), int(p.y))));
  EXPECT_NEAR(luminance(vignetted.at(kWidth / 2, kHeight / 2)), luminance(plain.at(kWidth / 2, kHeight / 2)),
              0.02f);

  // Switched off so that the blur alone shapes the remaining pictures.
  vignette->active = false;
  auto blur = std::make_shared<AccumulationBlurEffect>();
  blur->amount = 0.5f;
  blur->active = true;
  ASSERT_TRUE(renderer->addPostEffect(blur)) << renderer->lastError();
  // The sum below takes this as the plain empty scene, so it depends on the newly added blur
  // showing no trail in its first frame.
  const Image empty = draw(scene.camera, FrameContent{});
  // Each frame keeps half of what came before, so after six frames 1/64 of the empty picture is
  // left, well inside the tolerance of 0.05.
  for (int i = 0; i < 6; ++i) draw(scene.camera, scene.content); // the trail settles on the scene
  const Image after = draw(scene.camera, FrameContent{});
  const int x = kWidth / 2, y = kHeight / 2;
  // Half comes from the settled scene and half from the empty frame: luminances of 0.8 and 0.4
  // would give 0.6.
  EXPECT_NEAR(luminance(after.at(x, y)), 0.5f * (luminance(plain.at(x, y)) + luminance(empty.at(x, y))),
              0.05f);
}

TEST_F(GlRendering, BrokenEffectShaderIsRefusedWithTheCompilerMessage) {
  // The shader uses a name that is never declared, so it cannot compile on any driver.
  struct Broken : PostEffect {
    std::string fragmentShader() const override { return "void main() { fragColour = nonsense; }"; }
  };
  // The refusal comes back as an id that tests false, and lastError says which shader stage
  // failed.
  EXPECT_FALSE(renderer->addPostEffect(std::make_shared<Broken>()));
  EXPECT_NE(renderer->lastError().find("fragment shader"), std::string::npos) << renderer->lastError();
}

TEST_F(GlRendering, CountsMatchTheNullRenderer) {
  NullRenderer null;
  const ShowcaseScene onGl = ShowcaseScene::build(*renderer);
  // The scene is built once on each renderer, because the ids in its content belong to the
  // renderer that handed them out.
  const ShowcaseScene onNull = ShowcaseScene::build(null);
  draw(onGl.camera, onGl.content);
  null.beginFrame(kWidth, kHeight);
  null.drawView(onNull.camera, onNull.content);
  null.endFrame();
  // The figures are read after endFrame, so they describe the one frame each renderer has drawn.
  // Equal counts let tests without a GL context rely on the null renderer's numbers.
  const RenderStats& a = renderer->stats();
  const RenderStats& b = null.stats();
  EXPECT_EQ(a.itemsSubmitted, b.itemsSubmitted);
  EXPECT_EQ(a.itemsCulled, b.itemsCulled);
  EXPECT_EQ(a.itemsDrawn, b.itemsDrawn);
  EXPECT_EQ(a.drawCalls, b.drawCalls);
  EXPECT_EQ(a.triangles, b.triangles);
  EXPECT_GT(a.itemsCulled, 0);              // the camera sees only part of the road side
  // With 400 items drawn, for example, fewer than 100 draw calls are allowed, so on average more
  // than four items must share a call.
  EXPECT_LT(a.drawCalls, a.itemsDrawn / 4); // instancing does its job
}

} // namespace
} // namespace dr
