/*
 * Checks which pairs of colliders may touch. A table of pairs goes straight through
 * CollisionFilter::allows(), without a simulation, and is asked both ways round because the answer
 * must not depend on which side comes first. A second test runs a real scene in which one body has
 * parts on different layers, to show that the filter is applied to the parts and not to the body
 * as a whole.
 */
#include "PhysicsScene.h"

#include "engine/physics/CollisionFilter.h"

#include <gtest/gtest.h>

using namespace dr;
using dr::test::ContactLog;
using dr::test::PhysicsScene;

namespace {

// Indexes the owners array in the test below, so the two must keep the same order, with None at
// the null entry.
enum Owner { None, Bike, Car };

// Describes a side without pointing at a body, because the parameters are made outside the test
// that creates the engine; the test turns owner into a pointer.
struct SideSpec {
  Owner owner = None;
  bool trigger = false;
  // A side that has an owner but is not dynamic stands for a kinematic body.
  bool dynamic = false;
  LayerMask layers = layerBit(0);
};

struct PairCase {
  const char* what;
  SideSpec a;
  SideSpec b;
  bool touches;
};

const SideSpec kStatic{};
const SideSpec kStaticTrigger{None, true};
const SideSpec kBike{Bike, false, true};
const SideSpec kKinematicCar{Car, false, false};

class CollisionFilterPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(CollisionFilterPairs, DecideTheSameWhicheverSideComesFirst) {
  Engine engine; // no physics world: the bodies only lend their identity
  const RigidBody* owners[] = {nullptr, &engine.createObject("bike").add<RigidBody>(),
                               &engine.createObject("car").add<RigidBody>()};
  CollisionLayers layers;
  layers.setCollide(3, 7, false);
  const CollisionFilter filter(layers);
  const auto side = [&](const SideSpec& s) {
    return CollisionFilter::Side{owners[s.owner], s.trigger, s.dynamic, s.layers};
  };
  const PairCase& c = GetParam();
  EXPECT_EQ(filter.allows(side(c.a), side(c.b)), c.touches) << c.what;
  EXPECT_EQ(filter.allows(side(c.b), side(c.a)), c.touches) << c.what << ", swapped";
}

// The rows follow a few rules: two solid sides need a dynamic one among them, a trigger against a
// solid needs a body on either side, and two triggers or two parts of one body do not touch. For
// layers one colliding pair is enough: bits 3 and 4 against 7 pass through 4, though 3 and 7 are
// barred, while an empty mask has no pair to offer.
INSTANTIATE_TEST_SUITE_P(
    Rule, CollisionFilterPairs,
    ::testing::Values(PairCase{"dynamic body on a static collider", kBike, kStatic, true},
                      PairCase{"two static colliders", kStatic, kStatic, false},
                      PairCase{"kinematic body on a static collider", kKinematicCar, kStatic, false},
                      PairCase{"kinematic body pushing a dynamic one", kKinematicCar, kBike, true},
                      PairCase{"static trigger on a static collider", kStaticTrigger, kStatic, false},
                      PairCase{"static trigger meeting a kinematic body", kStaticTrigger, kKinematicCar,
                               true},
                      PairCase{"a body's trigger on a static collider", {Bike, true}, kStatic, true},
                      PairCase{"two triggers on different bodies", {Bike, true}, {Car, true}, false},
                      PairCase{"a body's trigger on its own solid parts", {Bike, true}, kBike, false},
                      PairCase{"layers that do not collide",
                               {Bike, false, true, layerBit(3)},
                               {None, false, false, layerBit(7)},
                               false},
                      PairCase{"one part of a body on a layer that collides",
                               {Bike, false, true, layerBit(3) | layerBit(4)},
                               {None, false, false, layerBit(7)},
                               true},
                      PairCase{"a body with no parts", {Bike, false, true, 0u}, kStatic, false}));

TEST(CollisionFilter, PartsOfOneBodyOnLayersThatDoNotCollideAreFilteredOneByOne) {
  PhysicsScene s;
  SceneObject& ground = s.ground();
  ground.setLayer(5);
  auto& groundLog = ground.add<ContactLog>();
  s.world.layers().setCollide(3, 5, false);
  SceneObject& bike = s.engine.createObject("bike");
  bike.transform().setPosition({0.0f, 3.0f, 0.0f});
  bike.add<RigidBody>();
  SceneObject& frame = s.engine.createObject("frame", &bike);
  frame.setLayer(4);
  frame.add<BoxCollider>();
  SceneObject& ghost = s.engine.createObject("ghost", &bike);
  ghost.setLayer(3);
  // The ghost's underside is 1.75 below the bike's origin, so if it met the ground the bike would
  // come to rest near 1.75 and not at the 0.5 its unit frame gives.
  ghost.transform().setLocalPosition({0.0f, -1.5f, 0.0f});
  ghost.add<BoxCollider>(Vec3{0.5f});
  s.frames(150);

  // The ghost part hangs through the ground; the frame carries the bike.
  EXPECT_NEAR(bike.transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(groundLog.count("enter frame"), 1);
  EXPECT_EQ(groundLog.count("enter ghost"), 0);
  EXPECT_EQ(groundLog.count("stay ghost"), 0);
}

} // namespace
