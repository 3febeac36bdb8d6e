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

// The rig's wheels spin about their axles (the bike's sideways axis) and stay where they are, for
// the Harley turning all the race and for both bikes at the finish.
TEST(RiderRig, WheelsSpinAboutTheirAxlesAndStayOnThem) {
  struct Case {
    int bike;
    const char* rig;
  };
  for (const Case c : {Case{2, "fatguy"}, Case{1, "tallguy"}}) {
    RaceFixture race({.bikeCount = c.bike});
    SceneObject* rig = race.bikeObject->child(c.rig);
    ASSERT_NE(rig, nullptr) << c.rig;
    race.startRace();
    race.frames(2);
    std::vector<std::pair<Transform*, Vec3>> wheels;
    for (const char* name : {"WheelFL", "WheelRL"}) {
      Transform* w = rig->transform().find(name);
      ASSERT_NE(w, nullptr) << c.rig << "/" << name;
      wheels.emplace_back(w, w->localPosition());
    }
    // The Harley turns them as it races; both turn them 80 degrees a frame once the level is clear.
    if (c.bike == 1) race.rider().levelClear = true;
    std::vector<Vec3> spokes;
    for (auto& [w, at] : wheels) spokes.push_back(w->rotation() * Vec3(1, 0, 0));
    race.frames(7);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
      Transform* w = wheels[i].first;
      const Vec3 axle = glm::inverse(rig->transform().rotation()) * (w->rotation() * Vec3(0, 0, 1));
      EXPECT_GT(std::fabs(axle.x), 0.999f) << c.rig << " wheel " << i << " tilted off its axle";
      EXPECT_LT(glm::length(w->localPosition() - wheels[i].second), 1e-4f) << c.rig << " wheel " << i;
      EXPECT_LT(glm::dot(spokes[i], w->rotation() * Vec3(1, 0, 0)), 0.99f)
          << c.rig << " wheel " << i << " did not turn";
    }
  }
}
