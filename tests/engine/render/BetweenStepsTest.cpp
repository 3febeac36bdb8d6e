// Pictures drawn between two game steps: each drawn object and camera shown the fraction of the
// way from where the last step began to where it is now, without a GPU.

#include "engine/core/Engine.h"
#include "engine/render/BlobShadowCaster.h"
#include "engine/render/CameraInfo.h"
#include "engine/render/EffectSprite.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlurEffect.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ObjectBlur.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneCamera.h"
#include "tests/engine/platform/FixedSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace dr {
namespace {

// Moves its object by `step` units and turns it by `turnDegrees` about up every game step.
class Stepper : public Component {
public:
  std::string_view className() const override { return "Stepper"; }
  Vec3 step{0.0f};
  float turnDegrees = 0.0f;

protected:
  void onFrame() override {
    transform().setPosition(transform().position() + step);
    transform().rotate({0.0f, turnDegrees, 0.0f}, Space::World);
  }
};

// Runs `action` in the step after next (objects made there appear in that step).
class StepHook : public Component {
public:
  std::string_view className() const override { return "StepHook"; }
  std::function<void()> action;

protected:
  void onFrame() override {
    if (action) std::exchange(action, nullptr)();
  }
};

struct SteppedScene {
  NullRenderer renderer; // outlives the engine, whose objects hand their materials back
  test::FixedSettings settings;
  Engine engine;
  RenderSystem system{engine, renderer};
  MaterialId paint;
  SceneObject* camera = nullptr;
  SceneObject* rider = nullptr;  // 1 unit a step along x, with a shadow and a flame
  SceneObject* wheel = nullptr;  // the rider's child, which turns 30 degrees a step
  SceneObject* rotor = nullptr;  // another, which turns 120 degrees a step
  SceneObject* portal = nullptr; // jumps 20 units a step
  SceneObject* rock = nullptr;   // still
  SceneObject* spark = nullptr;  // appears in the last step

  SceneObject& drawn(const char* name, SceneObject* parent = nullptr) {
    SceneObject& o = engine.createObject(name, parent);
    o.add<MeshRenderer>(renderer.addMesh(MeshBuilder::box(Vec3(1.0f))), paint);
    return o;
  }
  // Drawing every step, the poses come from the last picture; not drawing, from the scene.
  explicit SteppedScene(bool interpolating = true, bool drawing = true) {
    engine.services().renderer = &renderer;
    engine.services().settings = &settings;
    engine.addSystem(system);
    system.setInterpolating(interpolating);
    system.setDrawing(drawing);
    paint = renderer.addMaterial(Material{});
    camera = &engine.createObject("camera");
    camera->add<SceneCamera>();
    Stepper& dolly = camera->add<Stepper>();
    dolly.step = {0.0f, 0.0f, 1.0f};
    dolly.turnDegrees = 10.0f;
    rider = &drawn("rider");
    rider->transform().setPosition({0.0f, 1.0f, 10.0f});
    rider->add<Stepper>().step = {1.0f, 0.0f, 0.0f};
    rider->add<BlobShadowCaster>();
    rider->add<EffectSprite>();
    wheel = &drawn("wheel", rider);
    wheel->add<Stepper>().turnDegrees = 30.0f;
    rotor = &drawn("rotor", rider);
    rotor->add<Stepper>().turnDegrees = 120.0f;
    portal = &drawn("portal");
    portal->add<Stepper>().step = {20.0f, 0.0f, 0.0f};
    rock = &drawn("rock");
    rock->transform().setPosition({3.0f, 0.0f, 30.0f});
    engine.runFrames(2);
    engine.createObject("hook").add<StepHook>().action = [this] {
      spark = &drawn("spark");
      spark->transform().setPosition({-4.0f, 0.0f, 12.0f});
    };
    engine.runFrames(2); // rider at x 4 (3 as the step began), the spark just made
  }
  ~SteppedScene() { engine.removeSystem(system); }

  FrameContent collect() const {
    FrameContent content;
    Vec4 tint;
    system.collect(content, tint);
    return content;
  }
  Mat4 itemOf(const FrameContent& content, const SceneObject& o) const {
    for (const DrawItem& item : content.items)
      if (item.mesh == o.get<MeshRenderer>()->mesh) return item.world;
    ADD_FAILURE() << "not drawn: " << o.name();
    return Mat4(0.0f);
  }
};

float yawDegrees(Quat q) { return eulerDegreesFromQuat(q).y; }

TEST(RenderSystem, APictureBetweenStepsShowsEachObjectThatFarAlongItsStep) {
  const float fractions[] = {0.0f, 0.25f, 0.5f, 0.9f};
  for (bool drawing : {true, false})
    for (float f : fractions) {
      SteppedScene s(true, drawing);
      s.system.setStepFraction(f);
      const FrameContent content = s.collect();
      const Mat4 rider = s.itemOf(content, *s.rider);
      EXPECT_NEAR(rider[3].x, 3.0f + f, 1e-4f) << f << (drawing ? " drawn" : " not drawn");
      EXPECT_NEAR(rider[3].z, 10.0f, 1e-4f) << f << (drawing ? " drawn" : " not drawn");
      // The child is blended on its own world pose: along with the rider, and turning 30 a step.
      const Mat4 wheel = s.itemOf(content, *s.wheel);
      EXPECT_NEAR(wheel[3].x, 3.0f + f, 1e-4f) << f << (drawing ? " drawn" : " not drawn");
      EXPECT_NEAR(yawDegrees(glm::quat_cast(glm::mat3(wheel))), 90.0f + 30.0f * f, 1e-2f)
          << f << (drawing ? " drawn" : " not drawn");
      // Too fast a turn to tell which way it went: along with the rider, turned as it is.
      const Mat4 rotor = s.itemOf(content, *s.rotor);
      EXPECT_NEAR(rotor[3].x, 3.0f + f, 1e-4f) << f << (drawing ? " drawn" : " not drawn");
      EXPECT_NEAR(std::fabs(glm::dot(glm::quat_cast(glm::mat3(rotor)), s.rotor->transform().rotation())),
                  1.0f, 1e-5f)
          << f << (drawing ? " drawn" : " not drawn");
      ASSERT_EQ(content.shadows.size(), 1u);
      EXPECT_NEAR(content.shadows[0].position.x, 3.0f + f, 1e-4f) << f << (drawing ? " drawn" : " not drawn");
      ASSERT_EQ(content.effects.size(), 1u);
      EXPECT_NEAR(content.effects[0].position.x, 3.0f + f, 1e-4f) << f << (drawing ? " drawn" : " not drawn");

      // A 20-unit jump is a teleport; the spark has no step to come from; the rock has not moved.
      EXPECT_EQ(s.itemOf(content, *s.portal), s.portal->transform().worldMatrix())
          << f << (drawing ? " drawn" : " not drawn");
      EXPECT_EQ(s.itemOf(content, *s.spark), s.spark->transform().worldMatrix())
          << f << (drawing ? " drawn" : " not drawn");
      EXPECT_EQ(s.itemOf(content, *s.rock), s.rock->transform().worldMatrix())
          << f << (drawing ? " drawn" : " not drawn");
    }
}

TEST(RenderSystem, ACameraBetweenStepsLooksFromThatFarAlongItsStep) {
  SteppedScene s;
  s.system.setStepFraction(0.5f);
  const CameraView v = s.system.view(*s.camera->get<SceneCamera>());
  EXPECT_NEAR(v.position.z, 3.5f, 1e-4f);
  EXPECT_NEAR(yawDegrees(v.rotation), 35.0f, 1e-2f);
  EXPECT_EQ(v.fieldOfViewDegrees, s.camera->get<SceneCamera>()->fieldOfView);
}

// At a fraction of 1 (as every step leaves it) the picture is the scene as it is, exactly as
// without interpolation.
TEST(RenderSystem, APictureOnItsStepIsTheSceneAsItIs) {
  SteppedScene blended, plain(false);
  blended.system.setStepFraction(0.5f);
  blended.engine.runFrame();
  plain.engine.runFrame();
  EXPECT_EQ(blended.system.stepFraction(), 1.0f);
  const FrameContent a = blended.collect(), b = plain.collect();
  ASSERT_EQ(a.items.size(), b.items.size());
  for (std::size_t i = 0; i < a.items.size(); ++i) EXPECT_EQ(a.items[i].world, b.items[i].world) << i;
  ASSERT_EQ(a.shadows.size(), 1u);
  EXPECT_EQ(a.shadows[0].position, b.shadows[0].position);
  EXPECT_EQ(a.effects[0].position, b.effects[0].position);
  EXPECT_EQ(a.effects[0].size, b.effects[0].size);
  const SceneCamera& cam = *blended.camera->get<SceneCamera>();
  EXPECT_EQ(blended.system.view(cam).position, cam.view().position);
  EXPECT_EQ(blended.system.view(cam).rotation, cam.view().rotation);
  EXPECT_EQ(blended.system.worldMatrix(*blended.rider), blended.rider->transform().worldMatrix());
}

TEST(RenderSystem, NothingIsBlendedAfterASceneLoadWhilePausedOrWithoutInterpolation) {
  struct Case {
    const char* name;
    std::function<void(SteppedScene&)> prepare;
  };
  const Case cases[] = {
      {"scene load",
       [](SteppedScene& s) {
         s.engine.keepAcrossLoads(*s.rider);
         s.engine.scenes().add("empty", [](Engine&) {});
         s.engine.loadScene("empty");
       }},
      {"time scale 0", [](SteppedScene& s) { s.engine.time().setScale(0.0f); }},
      {"interpolation off", [](SteppedScene& s) { s.system.setInterpolating(false); }},
  };
  for (const Case& c : cases) {
    SteppedScene s;
    c.prepare(s);
    s.system.setStepFraction(0.5f);
    EXPECT_EQ(s.itemOf(s.collect(), *s.rider), s.rider->transform().worldMatrix()) << c.name;
  }
}

// The per-object blur smears what moved since the picture before: two pictures a step, half a
// step each, and a picture drawn again keeps its own.
TEST(RenderSystem, TheMotionBlurMeasuresEachPictureFromThePictureBefore) {
  SteppedScene s;
  s.camera->add<CameraInfo>();
  s.camera->add<MotionBlurEffect>();
  ObjectBlur::addTo(*s.rider);
  s.system.setDrawing(false);
  const ObjectBlur& blur = *s.rider->get<ObjectBlur>();
  const CameraInfo& info = *s.camera->get<CameraInfo>();
  auto picture = [&](float fraction) {
    s.system.setStepFraction(fraction);
    s.system.draw();
  };
  s.engine.runFrame(); // the blur starts
  picture(1.0f);
  s.engine.runFrame(); // rider at 6
  picture(1.0f);
  picture(1.0f); // the same picture again
  const std::uint64_t first = s.system.picture();
  const Mat4 onStep = info.ViewMatrix;
  EXPECT_NEAR(blur.m_prevModelMatrix[3].x, 5.0f, 1e-4f); // the picture before
  s.engine.runFrame();                                   // rider at 7
  picture(0.5f);
  EXPECT_EQ(s.system.picture(), first + 1);
  EXPECT_EQ(info.PrevViewMatrix, onStep);
  EXPECT_NEAR(blur.m_prevModelMatrix[3].x, 6.0f, 1e-4f);
  const Mat4 halfWay = info.ViewMatrix;
  DrawItem velocity; // the velocity pass draws it where the picture did
  ASSERT_TRUE(blur.velocityItem(velocity));
  EXPECT_NEAR(velocity.world[3].x, 6.5f, 1e-4f);
  picture(1.0f);
  EXPECT_EQ(s.system.picture(), first + 2);
  EXPECT_EQ(info.PrevViewMatrix, halfWay);
  EXPECT_NEAR(blur.m_prevModelMatrix[3].x, 6.5f, 1e-4f);
  const Material& stretch = *s.renderer.material(blur.m_stretchMaterial);
  EXPECT_EQ(stretch.motion.mv, info.ViewMatrix * s.rider->transform().worldMatrix());
}

} // namespace
} // namespace dr
