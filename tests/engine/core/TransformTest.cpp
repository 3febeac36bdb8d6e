/*
 * Checks transforms in a parent and child hierarchy against positions worked out by hand, plus a
 * few math helpers. World values are composed from the local values and the parents' pose, and
 * setting a world position solves for the local one. Reparenting can keep either set of values.
 * Name and path lookups through the hierarchy are covered as well.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace dr;

// Compares each component within a tolerance, since rotations leave small rounding errors.
static void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Transform, ChildFollowsParentPositionRotationAndScale) {
  Engine engine;
  SceneObject& parent = engine.createObject("parent");
  SceneObject& child = engine.createObject("child", &parent);
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({0, 0, 1});
  // Local +z of a parent turned 90 degrees about y points along world +x; scale doubles it.
  expectNear(child.transform().position(), {12, 0, 0});
  expectNear(child.transform().forward(), {1, 0, 0});
  // The inverse undoes offset, rotation and scale: 2 along world +x becomes 1 along local +z.
  expectNear(parent.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});
  // The world offset from the parent is 4 along +z. Under the 90 degree turn that is local -x, and
  // the scale of 2 halves it, giving -2.
  child.transform().setPosition({10, 0, 4});
  expectNear(child.transform().localPosition(), {-2, 0, 0});
}

TEST(Transform, EulerDegreesRoundTrip) {
  for (Vec3 e : {Vec3{0, 0, 0}, Vec3{10, 20, 30}, Vec3{350, 90, 0}, Vec3{0, 180, 45}, Vec3{300, 270, 359}}) {
    // Different Euler triples can describe the same rotation, so the angles are not compared
    // directly but turned back into quaternions.
    const Vec3 back = eulerDegreesFromQuat(quatFromEulerDegrees(e));
    const Quat a = quatFromEulerDegrees(e), b = quatFromEulerDegrees(back);
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means equal
    // either way.
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
  }
  // Yaw alone reads back as yaw.
  expectNear(eulerDegreesFromQuat(quatFromEulerDegrees({0, 30, 0})), {0, 30, 0});
}

TEST(Transform, ReparentKeepsWorldPoseOrLocalValues) {
  Engine engine;
  SceneObject& a = engine.createObject("a");
  SceneObject& b = engine.createObject("b");
  a.transform().setPosition({5, 0, 0});
  b.transform().setPosition({1, 1, 1});
  // By default the world pose is kept, so the local x becomes 1 - 5 = -4.
  b.transform().setParent(&a.transform());
  expectNear(b.transform().position(), {1, 1, 1});
  expectNear(b.transform().localPosition(), {-4, 1, 1});
  // Passing false keeps the local values instead, so the former local position now counts as the
  // world position.
  b.transform().setParent(nullptr, false);
  expectNear(b.transform().position(), {-4, 1, 1});
  EXPECT_FALSE(a.transform().setParent(&a.transform()));
  b.transform().setParent(&a.transform());
  EXPECT_FALSE(a.transform().setParent(&b.transform())); // no cycles
}

TEST(Transform, TranslateLookAtAndPaths) {
  Engine engine;
  SceneObject& bike = engine.createObject("bikeParent");
  bike.transform().setEulerAngles({0, 90, 0});
  // Without a space argument the move is along the object's own axes; turned 90 degrees about y,
  // its +z is world +x.
  bike.transform().translate({0, 0, 2});
  expectNear(bike.transform().position(), {2, 0, 0});
  bike.transform().translate({0, 0, 2}, Space::World);
  expectNear(bike.transform().position(), {2, 0, 2});
  // The target is straight ahead in z from (2, 0, 2), so forward becomes world +z.
  bike.transform().lookAt({2, 0, 10});
  expectNear(bike.transform().forward(), {0, 0, 1});

  SceneObject& rig = engine.createObject("Bip01", &bike);
  SceneObject& hand = engine.createObject("hand", &rig);
  engine.createObject("bat", &hand).setActive(false);
  // Both the path lookup and the deep search by bare name reach the inactive "bat".
  EXPECT_EQ(bike.child("Bip01/hand/bat")->name(), "bat");
  EXPECT_EQ(bike.child("Bip01/nothing"), nullptr);
  EXPECT_EQ(bike.transform().findDeep("bat")->object().name(), "bat");
  EXPECT_EQ(hand.path(), "bikeParent/Bip01/hand");
}

TEST(MathHelpers, MoveTowardsNeverOvershoots) {
  EXPECT_FLOAT_EQ(moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  // Just 1 remains, less than the step of 3, so the result stops at the target instead of reaching
  // 12.
  EXPECT_FLOAT_EQ(moveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_FLOAT_EQ(moveTowards(10.0f, 0.0f, 3.0f), 7.0f);
  EXPECT_FLOAT_EQ(angleDegrees({1, 0, 0}, {0, 0, 1}), 90.0f);
}
