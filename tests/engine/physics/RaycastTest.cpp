/*
 * Checks what a ray cast through the physics world reports: which collider it meets first, at what
 * distance, and which objects it names for the hit. A test builds its own scene, places walls or
 * other colliders along a ray, casts it and compares the result with values worked out from the
 * shapes' sizes. Several rays are cast right after the colliders are added, without a frame; the
 * tests with a moved wall and with a kinematic body run one first.
 */
#include "PhysicsScene.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriangleMeshCollider.h"

#include <gtest/gtest.h>

using namespace dr;
using dr::test::PhysicsScene;

namespace {

// The wall is 0.2 thick and centred on z, so a ray along +z meets its front face 0.1 earlier: a
// wall at 5 is hit at 4.9. It has no RigidBody, so it stands in the world as a static collider.
SceneObject& wall(PhysicsScene& s, const std::string& name, float z, int layer, bool trigger = false) {
  SceneObject& w = s.engine.createObject(name);
  w.transform().setPosition({0.0f, 0.0f, z});
  w.setLayer(layer);
  w.add<BoxCollider>(Vec3{2.0f, 2.0f, 0.2f}).setTrigger(trigger);
  return w;
}

// A miss becomes the text "none", so hits and misses can be compared in one expectation. That
// string is static because the function returns a reference, which would dangle if it pointed at a
// local.
const std::string& hitName(const std::optional<RaycastHit>& h) {
  static const std::string none = "none";
  return h ? h->object->name() : none;
}

} // namespace

TEST(Raycast, ReportsTheClosestHit) {
  PhysicsScene s;
  wall(s, "far", 10.0f, 0);
  SceneObject& near = wall(s, "near", 5.0f, 0);
  // The direction has length 2, yet the distance must come out as 4.9 world units, so it may not
  // scale with the direction. The far wall was added first, so the order of creation must not
  // decide the winner.
  const auto hit = s.world.raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, 50.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &near);
  EXPECT_EQ(hit->collider, near.get<BoxCollider>());
  // With no RigidBody above the collider, the hit names the collider's own object as body, and
  // also as root since it has no parent.
  EXPECT_EQ(hit->body, &near);
  EXPECT_EQ(hit->root, &near);
  EXPECT_NEAR(hit->distance, 4.9f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.9f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

TEST(Raycast, LengthLimitsTheSearch) {
  PhysicsScene s;
  wall(s, "w", 5.0f, 0);
  // The front face is at 4.9, so 4.8 falls short and 5.0 reaches it. A zero direction or a
  // negative length gives a miss.
  EXPECT_FALSE(s.world.raycast({0.0f, 0.0f, 0.0f}, kForward, 4.8f));
  EXPECT_TRUE(s.world.raycast({0.0f, 0.0f, 0.0f}, kForward, 5.0f));
  EXPECT_FALSE(s.world.raycast({0.0f, 0.0f, 0.0f}, Vec3(0.0f), 50.0f));
  EXPECT_FALSE(s.world.raycast({0.0f, 0.0f, 0.0f}, kForward, -1.0f));
}

struct MaskCase {
  LayerMask mask;
  const char* expected;
};

class RaycastMasks : public ::testing::TestWithParam<MaskCase> {};

TEST_P(RaycastMasks, OnlyLayersInTheMaskAreHit) {
  PhysicsScene s;
  wall(s, "rival", 3.0f, 8);
  wall(s, "ramp", 6.0f, 11);
  wall(s, "traffic", 9.0f, 14);
  // The walls stand in a row at 3, 6 and 9, so the name of the hit shows how many of them the mask
  // let the ray pass through.
  const auto hit = s.world.raycast({0.0f, 0.0f, 0.0f}, kForward, 50.0f, GetParam().mask);
  EXPECT_EQ(hitName(hit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Layers, RaycastMasks,
                         ::testing::Values(MaskCase{2304u, "rival"},       // layers 8 and 11
                                           MaskCase{layerBit(11), "ramp"}, // skips the rival
                                           MaskCase{layerBit(14) | layerBit(0), "traffic"},
                                           MaskCase{layerBit(9), "none"}, MaskCase{0u, "none"}));

TEST(Raycast, PlainRaysSkipTheIgnoredLayerThatAMaskStillReaches) {
  PhysicsScene s;
  wall(s, "glass", 3.0f, s.world.layers().rayIgnoredLayer());
  wall(s, "brick", 6.0f, 0);
  EXPECT_EQ(s.world.layers().rayIgnoredLayer(), 2);
  // Without a mask the ray leaves out the ignored layer and reaches the wall behind. An explicit
  // mask is taken as given, so kAllLayers stops at the glass.
  EXPECT_EQ(hitName(s.world.raycast({0.0f, 0.0f, 0.0f}, kForward, 50.0f)), "brick");
  EXPECT_EQ(hitName(s.world.raycast({0.0f, 0.0f, 0.0f}, kForward, 50.0f, kAllLayers)), "glass");
  // -1 names no layer, so plain rays skip nothing from here on.
  s.world.layers().setRayIgnoredLayer(-1);
  EXPECT_EQ(hitName(s.world.raycast({0.0f, 0.0f, 0.0f}, kForward, 50.0f)), "glass");
}

TEST(Raycast, TriggersCanBeSkipped) {
  PhysicsScene s;
  wall(s, "sensor", 3.0f, 0, true);
  wall(s, "brick", 6.0f, 0);
  EXPECT_EQ(hitName(s.world.raycast({0.0f, 0.0f, 0.0f}, kForward, 50.0f)), "sensor");
  EXPECT_EQ(hitName(s.world.raycast({0.0f, 0.0f, 0.0f}, kForward, 50.0f, kAllLayers, TriggerHits::Ignore)),
            "brick");
}

TEST(Raycast, ChildCollidersOfABodyNameTheirObjectBodyAndRoot) {
  PhysicsScene s;
  SceneObject& group = s.engine.createObject("Ramp group");
  SceneObject& body = s.engine.createObject("ramp", &group);
  body.transform().setPosition({0.0f, 0.0f, 5.0f});
  body.add<RigidBody>().setKinematic(true);
  SceneObject& rider = s.engine.createObject("rider", &body);
  rider.setLayer(8);
  rider.add<CapsuleCollider>(0.3f, 1.8f);
  SceneObject& board = s.engine.createObject("board", &body);
  board.transform().setLocalPosition({0.0f, -3.0f, 0.0f});
  board.add<BoxCollider>();
  s.frames(1);
  const auto hit = s.world.raycast({0.0f, 0.0f, 0.0f}, kForward, 20.0f, layerBit(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &rider);
  EXPECT_EQ(hit->body, &body);
  // The body is the nearest object upward with a RigidBody, while the root is the top of the tree,
  // even though the group has no physics components. The distance is the capsule's centre less its
  // radius: 5 - 0.3 = 4.7.
  EXPECT_EQ(hit->root, &group);
  EXPECT_NEAR(hit->distance, 4.7f, 1e-3f);
  // The board, on layer 0, is not hit by a ray for layer 8 only.
  EXPECT_FALSE(s.world.raycast({0.0f, -3.0f, 0.0f}, kForward, 20.0f, layerBit(8)));
  EXPECT_EQ(hitName(s.world.raycast({0.0f, -3.0f, 0.0f}, kForward, 20.0f)), "board");
}

TEST(Raycast, CapsuleRadiusChangesAtRunTime) {
  PhysicsScene s;
  SceneObject& g = s.engine.createObject("gangster");
  g.transform().setPosition({0.0f, 0.0f, 5.0f});
  auto& capsule = g.add<CapsuleCollider>(0.2f, 2.0f);
  const Vec3 from{0.35f, 0.0f, 0.0f};
  // The ray runs 0.35 beside the capsule's axis: outside a radius of 0.2, inside one of 0.4. No
  // frame runs in between, so setRadius must take effect at once.
  EXPECT_FALSE(s.world.raycast(from, kForward, 20.0f));
  capsule.setRadius(0.4f);
  const auto hit = s.world.raycast(from, kForward, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &g);
}

TEST(Raycast, FindsStaticCollidersWhereTheyWereMoved) {
  PhysicsScene s;
  SceneObject& w = wall(s, "w", 5.0f, 0);
  w.transform().setPosition({0.0f, 0.0f, 12.0f});
  s.frames(1);
  const auto hit = s.world.raycast({0.0f, 0.0f, 0.0f}, kForward, 50.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 11.9f, 1e-3f);
}

TEST(Raycast, HitsATriangleMeshAndRefusesABrokenOne) {
  PhysicsScene s;
  SceneObject& road = s.engine.createObject("road");
  // The index order makes both triangles face up: for 0, 2, 1 the edges (10, 0, 10) and (10, 0, 0)
  // have a cross product along +y, the normal expected below.
  road.add<TriangleMeshCollider>(std::vector<Vec3>{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                 std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
  SceneObject& broken = s.engine.createObject("broken");
  broken.transform().setPosition({20.0f, 0.0f, 0.0f});
  // Index 2 points past the two vertices given, so the mesh is refused: the component stays on its
  // object but out of the world, and the log names the object.
  auto& bad = broken.add<TriangleMeshCollider>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}},
                                               std::vector<std::uint32_t>{0, 1, 2});
  EXPECT_FALSE(bad.valid());
  EXPECT_FALSE(bad.inWorld());
  EXPECT_TRUE(s.engine.log().contains("triangle mesh on \"broken\" refused"));
  const auto hit = s.world.raycast({1.0f, 3.0f, 1.0f}, -kUp, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &road);
  EXPECT_NEAR(hit->distance, 3.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
}
