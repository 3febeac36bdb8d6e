#include "../RaceFixture.h"

#include "engine/anim/ClipPlayer.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::test;

// The attack clips must move the arms, and the side-view mounts the camera hides must not be them.
TEST(RiderRig, PunchMovesTheLeftArmAndMountsAreSeparate) {
  RaceFixture race;
  SceneObject* rig = race.bikeObject->child("tallguy");
  ASSERT_NE(rig, nullptr);
  Transform* arm = rig->transform().find("biker-v3/Bone01/leftArm");
  ASSERT_NE(arm, nullptr);
  ASSERT_NE(rig->transform().find("biker-v3/Bone01/leftCube"), nullptr);
  ASSERT_NE(rig->transform().find("biker-v3/Bone01/Cube"), nullptr);
  ClipPlayer* clips = rig->get<ClipPlayer>();
  ASSERT_NE(clips, nullptr);
  const Vec3 rest = arm->localEulerAngles();
  ASSERT_TRUE(clips->play("punch"));
  // Half way through at the speed the rider plays it.
  clips->advance(clips->length("punch") * 0.5f / clips->state("punch")->speed);
  EXPECT_GT(glm::length(arm->localEulerAngles() - rest), 10.0f);
}
