// The per-object motion blur drawn through Mesa offscreen: a scene of two blurred boxes in front
// of a flat backdrop, one standing, one sliding to the right a little every frame.

#include "engine/core/Engine.h"
#include "engine/render/CameraInfo.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlurEffect.h"
#include "engine/render/MotionVectorMaterialFactory.h"
#include "engine/render/ObjectBlur.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneCamera.h"
#include "tests/engine/backends/OffscreenGl.h"
#include "tests/engine/platform/FixedSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace dr {
namespace {

using test::FixedSettings;

class MotionBlur : public ::testing::Test {
protected:
  static constexpr int kWidth = 640, kHeight = 360;
  static constexpr float kBoxZ = 10.0f;
  static constexpr float kStep = 0.3f; // the sliding box's movement per frame, units

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::openOffscreenGl("motion blur test", kWidth, kHeight, window, renderer));
    engine = std::make_unique<Engine>();
    engine->services().renderer = renderer.get();
    engine->services().settings = &settings;
    system = std::make_unique<RenderSystem>(*engine, *renderer);
    system->setScreenSize(kWidth, kHeight);
    engine->addSystem(*system);

    SceneObject& cam = engine->createObject("Main Camera");
    SceneCamera& camera = cam.add<SceneCamera>();
    camera.clear = ClearMode::Colour;
    camera.clearColour = {0.1f, 0.2f, 0.6f, 1.0f};
    cam.add<CameraInfo>();
    effect = &cam.add<MotionBlurEffect>();

    const MeshId box = renderer->addMesh(MeshBuilder::box(Vec3(1.0f)));
    SceneObject& still = engine->createObject("still");
    still.transform().setPosition({-2.0f, 0.0f, kBoxZ});
    still.add<MeshRenderer>(box, renderer->addMaterial({{1, 0, 0, 1}, {}, Shading::Unlit}));
    SceneObject& slider = engine->createObject("slider");
    slider.transform().setPosition({1.0f, 0.0f, kBoxZ});
    slider.add<MeshRenderer>(box, renderer->addMaterial({{1, 1, 0, 1}, {}, Shading::Unlit}));
    EXPECT_EQ(ObjectBlur::addTo(still), 1);
    EXPECT_EQ(ObjectBlur::addTo(slider), 1);
    sliding = &slider;
    engine->runFrames(2);
  }
  void TearDown() override {
    if (engine) engine->removeSystem(*system);
    engine.reset(); // its objects free their materials in the renderer
    system.reset();
    renderer.reset(); // needs the context, so before the window
    window.reset();
  }

  Image frame(bool move) {
    if (move) sliding->transform().setPosition(sliding->transform().position() + Vec3(kStep, 0, 0));
    engine->runFrame();
    Image img;
    EXPECT_TRUE(renderer->readPixels(img)) << renderer->lastError();
    window->present();
    return img;
  }
  void setBlur(bool on) { settings.values.motionBlur = on; }

  // Where a world point lands in the picture, top row 0.
  Vec2 pixelOf(Vec3 world) const {
    const Vec3 p = Vec3(world.x, world.y, world.z);
    const float halfHeight = p.z * std::tan(glm::radians(30.0f));
    const float halfWidth = halfHeight * kWidth / kHeight;
    return {(0.5f + 0.5f * p.x / halfWidth) * kWidth, (0.5f - 0.5f * p.y / halfHeight) * kHeight};
  }
  // Pixels that differ at all between two pictures, outside the columns [x0, x1).
  static int differingOutside(const Image& a, const Image& b, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) n += (x < x0 || x >= x1) && a.at(x, y) != b.at(x, y);
    return n;
  }
  // Pixels of a row band [x0, x1) across the box middle that differ between two pictures.
  static int differing(const Image& a, const Image& b, int x0, int x1, int y) {
    int n = 0;
    for (int x = std::max(x0, 0); x < std::min(x1, a.width); ++x)
      n += glm::length(a.at(x, y) - b.at(x, y)) > 0.05f;
    return n;
  }

  std::unique_ptr<GlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
  FixedSettings settings;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<RenderSystem> system;
  MotionBlurEffect* effect = nullptr;
  SceneObject* sliding = nullptr;
};

TEST_F(MotionBlur, AMovingObjectSmearsAlongItsMotionAndAStillOneDoesNot) {
  const Image blurred = frame(true);
  setBlur(false);
  const Image plain = frame(false); // the same poses, not blurred
  std::string error;
  EXPECT_TRUE(PngWriter::write("/tmp/motion_blur_test.png", blurred, error)) << error;

  const int y = kHeight / 2;
  const Vec2 still = pixelOf({-2.0f, 0.0f, kBoxZ});
  const float half = pixelOf({0.5f, 0, kBoxZ}).x - pixelOf({0.0f, 0, kBoxZ}).x; // half a box, pixels
  EXPECT_EQ(differing(blurred, plain, int(still.x - 3 * half), int(still.x + 3 * half), y), 0);

  const float x = sliding->transform().position().x;
  const float stepPixels = pixelOf({x, 0, kBoxZ}).x - pixelOf({x - kStep, 0, kBoxZ}).x;
  const Vec2 now = pixelOf({x, 0.0f, kBoxZ});
  // Behind the box, half way back to where it was a frame ago, it is smeared over the backdrop.
  const Vec4 trail = blurred.at(int(now.x - half - 0.5f * stepPixels), y);
  const Vec4 backdrop = plain.at(int(now.x - half - 0.5f * stepPixels), y);
  EXPECT_LT(backdrop.x, 0.2f);
  EXPECT_GT(trail.x, backdrop.x + 0.25f);
  EXPECT_GT(differing(blurred, plain, int(now.x - 3 * half), int(now.x + 3 * half), y), stepPixels / 2);
  // The middle of the box stays the box's own colour.
  EXPECT_GT(blurred.at(int(now.x), y).y, 0.9f);
}

TEST_F(MotionBlur, TheVelocityPictureHoldsEachObjectsScreenMotion) {
  effect->mode = MotionBlurEffect::Velocity;
  const Image velocities = frame(true);
  std::string error;
  EXPECT_TRUE(PngWriter::write("/tmp/motion_blur_velocity.png", velocities, error)) << error;
  const int y = kHeight / 2;
  const float x = sliding->transform().position().x;
  // Screen widths per frame: the step seen at the box's distance.
  const float expected = (pixelOf({x, 0, kBoxZ}).x - pixelOf({x - kStep, 0, kBoxZ}).x) / kWidth;
  const Vec2 moving = MotionVectorMaterialFactory::decode(velocities.at(int(pixelOf({x, 0, kBoxZ}).x), y));
  EXPECT_NEAR(moving.x, expected, 0.002f);
  EXPECT_NEAR(moving.y, 0.0f, 0.0025f);
  // The screen keeps no alpha, so the fine step of y reads as a full byte: within 1/255 step.
  for (const Vec2 p : {pixelOf({-2.0f, 0, kBoxZ}), Vec2(5, 5)}) {
    const Vec2 v = MotionVectorMaterialFactory::decode(velocities.at(int(p.x), int(p.y)));
    EXPECT_NEAR(v.x, 0.0f, 0.0005f) << p.x;
    EXPECT_NEAR(v.y, 0.0f, 0.0025f) << p.x;
  }
}

// Drawn at half size and stretched, the picture is the plain one wherever nothing moves, the
// standing box too; only around the sliding box is it smeared.
TEST_F(MotionBlur, AtHalfScaleOnlyWhereSomethingMovesIsThePictureBlurred) {
  renderer->setRenderScale(0.5f);
  frame(true);
  const Image blurred = frame(true);
  setBlur(false);
  const Image plain = frame(false);
  const float x = sliding->transform().position().x;
  const float half = pixelOf({0.5f, 0, kBoxZ}).x - pixelOf({0.0f, 0, kBoxZ}).x;
  const float before = pixelOf({x - kStep, 0, kBoxZ}).x - half, after = pixelOf({x, 0, kBoxZ}).x + half;
  // A few pixels of slack: the smaller picture's pixels are two wide and the stretch filters them.
  EXPECT_EQ(differingOutside(blurred, plain, int(before) - 6, int(after) + 6), 0);
  // Behind the box, half way back to where it was a frame ago, it is smeared over the backdrop.
  const float stepPixels = pixelOf({x, 0, kBoxZ}).x - pixelOf({x - kStep, 0, kBoxZ}).x;
  const int trail = int(pixelOf({x, 0, kBoxZ}).x - half - 0.5f * stepPixels);
  EXPECT_GT(blurred.at(trail, kHeight / 2).x, plain.at(trail, kHeight / 2).x + 0.25f);
}

// Nothing moving on the picture: no velocity pass is drawn, and the picture is the plain one.
TEST_F(MotionBlur, NothingMovingOnThePictureCostsNoVelocityPass) {
  sliding->transform().setPosition({40.0f, 0.0f, kBoxZ}); // far off to the right
  frame(false);
  const Image offPicture = frame(true);
  EXPECT_TRUE(effect->blurring);
  EXPECT_EQ(renderer->stats().views, 1);
  setBlur(false);
  EXPECT_EQ(differingOutside(offPicture, frame(false), 0, 0), 0);
  setBlur(true);
  sliding->transform().setPosition({1.0f, 0.0f, kBoxZ});
  frame(false);
  frame(true);
  EXPECT_EQ(renderer->stats().views, 2);
}

// At half scale the velocity picture is stretched pixel by pixel: across the sliding box's edge
// every pixel holds its velocity or none, never a blend of the packed bytes.
TEST_F(MotionBlur, TheVelocityPictureAtHalfScaleKeepsItsNumbers) {
  renderer->setRenderScale(0.5f);
  effect->mode = MotionBlurEffect::Velocity;
  frame(true);
  const Image velocities = frame(true);
  const float x = sliding->transform().position().x;
  const float expected = (pixelOf({x, 0, kBoxZ}).x - pixelOf({x - kStep, 0, kBoxZ}).x) / kWidth;
  int moving = 0;
  for (int px = 0; px < kWidth; ++px) {
    const float v = MotionVectorMaterialFactory::decode(velocities.at(px, kHeight / 2)).x;
    const bool still = std::fabs(v) < 0.0005f, right = std::fabs(v - expected) < 0.004f;
    EXPECT_TRUE(still || right) << px << ": " << v;
    moving += right;
  }
  EXPECT_GT(moving, 10);
}

// A still object in front hides the moving one: its velocity, and so its smear, stop at the edge.
TEST_F(MotionBlur, AStillObjectInFrontHidesTheSmear) {
  SceneObject& post = engine->createObject("post");
  // Nearer the camera, in front of the middle of where the slider is after one step.
  post.transform().setPosition({0.78f, 0.0f, kBoxZ - 4.0f});
  post.transform().setLocalScale({0.4f, 3.0f, 0.4f});
  post.add<MeshRenderer>(renderer->addMesh(MeshBuilder::box(Vec3(1.0f))),
                         renderer->addMaterial({{0, 1, 0, 1}, {}, Shading::Unlit}));
  effect->mode = MotionBlurEffect::Velocity;
  const Image velocities = frame(true);
  const int y = kHeight / 2;
  const Vec2 behindPost = pixelOf({0.78f, 0.0f, kBoxZ - 4.0f});
  const float x = sliding->transform().position().x;
  EXPECT_NEAR(MotionVectorMaterialFactory::decode(velocities.at(int(behindPost.x), y)).x, 0.0f, 0.0005f);
  const float right = pixelOf({x + 0.4f, 0, kBoxZ}).x; // beside the post, still on the box
  EXPECT_GT(MotionVectorMaterialFactory::decode(velocities.at(int(right), y)).x, 0.005f);
  // The picture's own depth hid it: the velocity pass was not given the post at all.
  ASSERT_FALSE(renderer->lastPlan().batches.empty());
  for (const DrawBatch& b : renderer->lastPlan().batches)
    EXPECT_EQ(renderer->material(b.material)->shading, Shading::MotionVectors);
}

// Off: the very next frame is the plain picture although the box moves. On again: the very next
// frame smears it by one frame's movement, not by all it moved while the blur was off.
TEST_F(MotionBlur, TheSettingSwitchesItOffAndOnAtOnce) {
  setBlur(false);
  const Image off = frame(true);
  EXPECT_FALSE(effect->blurring);
  effect->mode = MotionBlurEffect::Original; // what "not blurred" looks like, for comparison
  setBlur(true);
  const Image original = frame(false);
  EXPECT_FALSE(effect->blurring);
  EXPECT_EQ(differing(off, original, 0, kWidth, kHeight / 2), 0);

  effect->mode = MotionBlurEffect::Full;
  for (int i = 0; i < 3; ++i) {
    setBlur(false);
    frame(true);
  }
  setBlur(true);
  const Image on = frame(true);
  EXPECT_TRUE(effect->blurring);
  EXPECT_GT(differing(on, frame(false), 0, kWidth, kHeight / 2), 4);

  effect->mode = MotionBlurEffect::Velocity;
  const float x = sliding->transform().position().x;
  const float expected = (pixelOf({x + kStep, 0, kBoxZ}).x - pixelOf({x, 0, kBoxZ}).x) / kWidth;
  const Image velocities = frame(true);
  const Vec2 v =
      MotionVectorMaterialFactory::decode(velocities.at(int(pixelOf({x + kStep, 0, kBoxZ}).x), kHeight / 2));
  EXPECT_NEAR(v.x, expected, 0.002f);
}

} // namespace
} // namespace dr
