/*
 * Shakes an object in a running engine and compares its local position with the one it had at
 * rest. A shake starts by enabling the component or by calling shake(), and it ends when its time
 * runs out or when it is disabled. Both ends must restore the rest position, and only game time
 * counts towards the duration.
 */
#include "engine/anim/CameraShake.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace dr;

namespace {

struct Rig {
  Engine engine;
  SceneObject& camera = engine.createObject("camera");
  CameraShake& shake = camera.add<CameraShake>();
  Rig() {
    camera.transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    // Switched off before the first frame, so the position set above is still the rest position
    // when a test reads it.
    shake.setEnabled(false);
    engine.runFrame();
  }
};

} // namespace

TEST(CameraShake, StaysWithinTheAmountAndShrinksOverTheDuration) {
  Rig r;
  const Vec3 rest = r.camera.transform().localPosition();
  r.shake.amount = 0.2f;
  r.shake.duration = 0.5f;
  r.shake.setEnabled(true);
  float early = 0.0f;
  float late = 0.0f;
  // 0.5 s is 30 frames, so 29 stop just short of the end and shaking() is still true below.
  for (int frame = 0; frame < 29; ++frame) {
    r.engine.runFrame();
    const Vec3 off = r.camera.transform().localPosition() - rest;
    // The limit holds per axis; the length of the offset may be larger.
    EXPECT_LE(std::max({std::fabs(off.x), std::fabs(off.y), std::fabs(off.z)}), 0.2f + 1e-6f);
    (frame < 10 ? early : late) = std::max(frame < 10 ? early : late, glm::length(off));
  }
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(late, early);
  EXPECT_TRUE(r.shake.shaking());
}

TEST(CameraShake, EndsBackAtRestAndSwitchesItselfOff) {
  Rig r;
  const Vec3 rest = r.camera.transform().localPosition();
  r.shake.shake(0.2f, 0.1f);
  r.engine.runFrames(3);
  EXPECT_NE(r.camera.transform().localPosition(), rest);
  r.engine.runFrames(5); // 0.1 s is six frames
  EXPECT_FALSE(r.shake.enabled());
  EXPECT_FALSE(r.shake.shaking());
  EXPECT_EQ(r.camera.transform().localPosition(), rest);
}

TEST(CameraShake, DisablingEarlyPutsTheObjectBack) {
  Rig r;
  const Vec3 rest = r.camera.transform().localPosition();
  r.shake.shake(0.5f, 10.0f);
  r.engine.runFrames(4);
  r.shake.setEnabled(false);
  EXPECT_EQ(r.camera.transform().localPosition(), rest);
}

TEST(CameraShake, StopsWhileGameTimeStands) {
  Rig r;
  r.shake.shake(0.2f, 0.1f);
  r.engine.time().setScale(0.0f);
  // Thirty frames would outlast the 0.1 s shake five times if real time counted.
  r.engine.runFrames(30);
  EXPECT_TRUE(r.shake.shaking());
  r.engine.time().setScale(1.0f);
  r.engine.runFrames(8);
  EXPECT_FALSE(r.shake.shaking());
}
