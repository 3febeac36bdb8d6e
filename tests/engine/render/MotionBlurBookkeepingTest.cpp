// The per-object motion blur without a GPU: which objects take part, the camera's matrices from
// frame to frame, and the velocity pass as the null renderer plans it. Pixels: see
// tests/engine/backends/MotionBlurTest.cpp.

#include "engine/core/Engine.h"
#include "engine/render/BlobShadowCaster.h"
#include "engine/render/CameraInfo.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlurEffect.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ObjectBlur.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneCamera.h"
#include "tests/engine/platform/FixedSettings.h"

#include <gtest/gtest.h>

namespace dr {
namespace {

using test::FixedSettings;

struct BlurScene {
  NullRenderer renderer; // outlives the engine, whose objects hand their materials back
  FixedSettings settings;
  Engine engine;
  RenderSystem system{engine, renderer};
  SceneObject* camera = nullptr;
  SceneObject* bike = nullptr;
  MeshId box;
  MaterialId paint, glass;

  BlurScene() {
    engine.services().renderer = &renderer;
    engine.services().settings = &settings;
    engine.addSystem(system);
    camera = &engine.createObject("Main Camera");
    camera->add<SceneCamera>();
    camera->add<CameraInfo>();
    camera->add<MotionBlurEffect>();
    box = renderer.addMesh(MeshBuilder::box(Vec3(1.0f)));
    paint = renderer.addMaterial(Material{});
    Material see;
    see.blend = Blend::Transparent;
    glass = renderer.addMaterial(see);
    bike = &engine.createObject("bike");
    bike->transform().setPosition({0, 0, 10});
    bike->add<MeshRenderer>(box, paint);
    bike->add<BlobShadowCaster>();
    SceneObject& frame = engine.createObject("frame", bike); // a grouping node, not drawn
    SceneObject& wheel = engine.createObject("wheel", &frame);
    wheel.add<MeshRenderer>(box, paint);
    wheel.setActive(false);
    SceneObject& visor = engine.createObject("visor", bike);
    visor.add<MeshRenderer>(box, glass);
    SceneObject& road = engine.createObject("road");
    road.add<MeshRenderer>(box, paint);
    SceneObject& pane = engine.createObject("shopWindow");
    pane.transform().setPosition({0, 0, 12});
    pane.add<MeshRenderer>(box, glass);
  }
  ~BlurScene() { engine.removeSystem(system); }
  int mine() const {
    int n = 0;
    for (ObjectBlur* o : MotionBlurEffect::m_blurObjects()) n += &o->engine() == &engine;
    return n;
  }
};

TEST(ObjectBlur, AddToPutsOneOnEveryDrawnObjectOfTheTreeOnce) {
  BlurScene s;
  EXPECT_EQ(ObjectBlur::addTo(*s.bike), 3); // bike, the inactive wheel, the visor
  EXPECT_EQ(ObjectBlur::addTo(*s.bike), 0);
  EXPECT_EQ(s.bike->transform().find("frame")->object().get<ObjectBlur>(), nullptr);
  EXPECT_EQ(s.engine.find("road")->get<ObjectBlur>(), nullptr);
}

TEST(ObjectBlur, OnlyEnabledObjectsOnActiveObjectsAreRegistered) {
  BlurScene s;
  ObjectBlur::addTo(*s.bike);
  s.engine.runFrame();
  EXPECT_EQ(s.mine(), 2); // the wheel is inactive
  s.bike->transform().find("frame/wheel")->object().setActive(true);
  EXPECT_EQ(s.mine(), 3);
  s.bike->get<ObjectBlur>()->setEnabled(false);
  EXPECT_EQ(s.mine(), 2);
  s.engine.destroy(*s.bike);
  EXPECT_EQ(s.mine(), 0);
}

TEST(CameraInfo, KeepsThisAndTheLastDrawnFramesMatrices) {
  BlurScene s;
  CameraInfo& info = *s.camera->get<CameraInfo>();
  EXPECT_EQ(info.ViewMatrix, Mat4(1.0f));
  EXPECT_EQ(info.PrevViewProjMatrix, Mat4(1.0f));
  s.engine.runFrame();
  EXPECT_EQ(info.PrevViewMatrix, info.ViewMatrix); // nothing came before the first frame
  const Mat4 first = info.ViewProjectionMatrix;
  s.camera->transform().setPosition({1, 2, 3});
  s.engine.runFrame();
  EXPECT_EQ(info.PrevViewProjMatrix, first);
  const CameraView now = s.camera->get<SceneCamera>()->view();
  EXPECT_EQ(info.ViewMatrix, now.viewMatrix());
  EXPECT_EQ(info.ViewProjectionMatrix, now.projectionMatrix(1280.0f / 720.0f) * now.viewMatrix());
  EXPECT_FALSE(info.m_d3d);
}

// A frame drawn again (a screenshot, a redraw) is still the same frame: what came before it stays.
TEST(MotionBlurEffect, DrawingAFrameAgainKeepsItsMotion) {
  BlurScene s;
  ObjectBlur::addTo(*s.bike);
  s.engine.runFrame();
  s.bike->transform().setPosition({1, 0, 10});
  s.camera->transform().setPosition({0, 0, 1});
  s.engine.runFrame();
  const Material first = *s.renderer.material(s.bike->get<ObjectBlur>()->m_stretchMaterial);
  const Mat4 before = s.camera->get<CameraInfo>()->PrevViewMatrix;
  s.system.endFrame(); // the same frame drawn once more
  const Material again = *s.renderer.material(s.bike->get<ObjectBlur>()->m_stretchMaterial);
  EXPECT_EQ(s.camera->get<CameraInfo>()->PrevViewMatrix, before);
  EXPECT_EQ(again.motion.mvPrev, first.motion.mvPrev);
  EXPECT_EQ(again.motion.mv, first.motion.mv);
  EXPECT_NE(again.motion.mv, again.motion.mvPrev);
}

// The velocity pass is a second view of opaque items only, drawn with each blurred object's own
// motion-vector material, after which every object has its own material again, including one the
// game gave it since the last frame.
TEST(MotionBlurEffect, DrawsAVelocityViewAndHandsTheMaterialsBack) {
  BlurScene s;
  ObjectBlur::addTo(*s.bike);
  s.engine.runFrame();
  const MaterialId repaint = s.renderer.addMaterial(Material{{1, 0, 0, 1}});
  s.bike->get<MeshRenderer>()->material = repaint;
  s.bike->transform().setPosition({0.2f, 0, 10}); // what stands still on the picture needs no pass
  s.engine.runFrame();
  EXPECT_TRUE(s.camera->get<MotionBlurEffect>()->blurring);
  EXPECT_EQ(s.renderer.stats().views, 2);
  EXPECT_EQ(s.bike->get<MeshRenderer>()->material, repaint);
  EXPECT_EQ(s.bike->transform().find("visor")->object().get<MeshRenderer>()->material, s.glass);

  const ViewPlan& velocity = s.renderer.lastPlan();
  ASSERT_FALSE(velocity.batches.empty());
  int moving = 0;
  for (const DrawBatch& b : velocity.batches) {
    EXPECT_EQ(b.pass, DrawPass::Opaque);
    const Material* m = s.renderer.material(b.material);
    moving += m && m->shading == Shading::MotionVectors;
  }
  // The bike and its visor, glass or not; the road only hides what is behind it; the shop window
  // is glass and not blurred, so it is left out.
  EXPECT_EQ(moving, 2);
  EXPECT_EQ(velocity.batches.size(), 3u);
  const Material& stretch = *s.renderer.material(s.bike->get<ObjectBlur>()->m_stretchMaterial);
  const CameraInfo& info = *s.camera->get<CameraInfo>();
  EXPECT_EQ(stretch.motion.mv, info.ViewMatrix * s.bike->transform().worldMatrix());
}

TEST(MotionBlurEffect, DrawsNothingMoreWhenSwitchedOffOrWithNothingToBlur) {
  struct Case {
    const char* name;
    bool setting;
    int mode;
    bool blurObjects;
  };
  const Case cases[] = {
      {"setting off", false, MotionBlurEffect::Full, true},
      {"mode Original", true, MotionBlurEffect::Original, true},
      {"no ObjectBlur", true, MotionBlurEffect::Full, false},
  };
  for (const Case& c : cases) {
    BlurScene s;
    if (c.blurObjects) ObjectBlur::addTo(*s.bike);
    s.settings.values.motionBlur = c.setting;
    s.camera->get<MotionBlurEffect>()->mode = c.mode;
    s.engine.runFrames(2);
    EXPECT_FALSE(s.camera->get<MotionBlurEffect>()->blurring) << c.name;
    EXPECT_EQ(s.renderer.stats().views, 1) << c.name;
  }
}

} // namespace
} // namespace dr
