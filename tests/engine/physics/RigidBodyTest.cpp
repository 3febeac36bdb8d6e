/*
 * Checks how a rigid body moves and how it stays in step with the transform of its object. The
 * tests advance a scene by frames, with one physics step of 1/60 s per frame, then read velocities
 * from the body and positions from the transform. Data runs both ways: a step writes a dynamic
 * body's pose to its transform, while a position set on the transform moves the body at the next
 * step. Expected values come from simple mechanics, with tolerances for contacts and step-by-step
 * integration; many exact comparisons mark values that must not change at all.
 */
#include "PhysicsScene.h"

#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dr;
using dr::test::PhysicsScene;

namespace {

// A body in empty space, free of gravity, so each axis can be read on its own.
RigidBody& floating(PhysicsScene& s, const std::string& name = "b") {
  // The object lives in the scene's engine, so the reference stays good after this function
  // returns. The body is a 1 kg cube of side 1 and keeps its default linear drag, so a test that
  // depends on drag has to set it.
  RigidBody& rb = *s.box(name, {0.0f, 5.0f, 0.0f}).get<RigidBody>();
  rb.setUseGravity(false);
  rb.setAngularDrag(0.0f);
  return rb;
}

} // namespace

// Half a second of free fall covers about 9.81 / 2 * 0.25 = 1.2 m, so at the first check the box
// is still in the air near 1.8. Two seconds later it rests with its centre half its height, 0.5,
// above the ground.
TEST(RigidBody, FallsOntoTheGroundAndWritesItsPoseBack) {
  PhysicsScene s;
  s.ground();
  SceneObject& b = s.box("b", {0.0f, 3.0f, 0.0f});
  s.frames(30);
  const float midFall = b.transform().position().y;
  EXPECT_LT(midFall, 3.0f);
  EXPECT_GT(midFall, 0.5f);
  s.frames(120);
  EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(glm::length(b.get<RigidBody>()->velocity()), 0.0f, 0.05f);
}

// Exactly 10 is expected while gravity is off, since no force acts on the box. One second with
// gravity then gives about 9.81 m/s downward; this scene has no ground to stop it.
TEST(RigidBody, GravityCanBeSwitchedOffAndOn) {
  PhysicsScene s;
  SceneObject& b = s.box("b", {0.0f, 10.0f, 0.0f});
  RigidBody& rb = *b.get<RigidBody>();
  rb.setUseGravity(false);
  s.frames(60);
  EXPECT_EQ(b.transform().position().y, 10.0f);
  rb.setUseGravity(true);
  s.frames(60);
  EXPECT_NEAR(rb.velocity().y, -9.81f, 0.2f);
}

struct ForceCase {
  ForceKind kind;
  float expectedSpeed; // after one 1/60 s step, mass 2, vector 12 along z
};

class ForceKinds : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceKinds, ChangeVelocityByTheirOwnRule) {
  PhysicsScene s;
  RigidBody& rb = floating(s);
  rb.setMass(2.0f);
  // Without drag, the speed after the step is due to the applied vector alone.
  rb.setDrag(0.0f);
  s.frames(1);
  rb.applyForce({0.0f, 0.0f, 12.0f}, GetParam().kind);
  s.frames(1);
  EXPECT_NEAR(rb.velocity().z, GetParam().expectedSpeed, 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 0.0f, 1e-6f);
}

// With a vector of 12, mass 2 and a step of 1/60 s, Force gives 12 / 2 / 60 = 0.1. Acceleration
// ignores the mass and gives 0.2. Impulse leaves out the step time and gives 12 / 2 = 6, and
// VelocityChange leaves out both and adds the full 12.
INSTANTIATE_TEST_SUITE_P(All, ForceKinds,
                         ::testing::Values(ForceCase{ForceKind::Force, 12.0f / 2.0f / 60.0f},
                                           ForceCase{ForceKind::Acceleration, 12.0f / 60.0f},
                                           ForceCase{ForceKind::Impulse, 6.0f},
                                           ForceCase{ForceKind::VelocityChange, 12.0f}));

TEST(RigidBody, ForceAwayFromTheCentreOfMassTurnsIt) {
  PhysicsScene s;
  RigidBody& rb = floating(s);
  s.frames(1);
  // The arm (0.5, 0, 0) crossed with the impulse (0, 0, 1) gives (0, -0.5, 0), a turn about y. No
  // frame runs before the checks, so an impulse must change the velocities at once. The point of
  // attack does not alter the linear part: 1 over 1 kg is 1 m/s.
  rb.applyForceAt({0.0f, 0.0f, 1.0f}, rb.worldCenterOfMass() + Vec3{0.5f, 0.0f, 0.0f}, ForceKind::Impulse);
  EXPECT_GT(std::fabs(rb.angularVelocity().y), 0.1f);
  EXPECT_NEAR(rb.velocity().z, 1.0f, 1e-4f);
}

struct FreezeCase {
  std::uint32_t frozen;
};

class Freezing : public ::testing::TestWithParam<FreezeCase> {};

// Pushed and spun along every axis, a body moves only along the axes left free.
TEST_P(Freezing, FrozenAxesDoNotMoveWhileFreeOnesDo) {
  PhysicsScene s;
  RigidBody& rb = floating(s);
  s.frames(1);
  rb.setVelocity({1.0f, 1.0f, 1.0f});
  rb.setAngularVelocity({0.5f, 0.5f, 0.5f});
  const std::uint32_t f = GetParam().frozen;
  // The body is already moving and spinning here, so freezing has to cancel the speed it has on
  // the frozen axes as well as block later forces.
  rb.setFrozen(f);
  Transform& t = rb.object().transform();
  // Taken after freezing: a frozen position axis must still match this exactly 40 steps later.
  const Vec3 p0 = t.position();
  s.frames(20);
  for (int i = 0; i < 20; ++i) {
    // The offset crossed with the force gives a torque of about (0, -0.6, -1.2). It has no x part,
    // so a free spin about x comes from the 0.5 set above, while y and z are also driven by the
    // push.
    rb.applyForceAt({3.0f, -2.0f, 1.0f}, rb.worldCenterOfMass() + Vec3{0.3f, 0.2f, -0.1f}, ForceKind::Force);
    s.frames(1);
  }
  const Vec3 p = t.position();
  const Vec3 w = rb.angularVelocity();
  const std::uint32_t pos[] = {Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ};
  const std::uint32_t rot[] = {Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ};
  // Free axes are checked for motion too; otherwise a body that stood still altogether would pass.
  for (int axis = 0; axis < 3; ++axis) {
    if (f & pos[axis])
      EXPECT_EQ(p[axis], p0[axis]) << "position axis " << axis;
    else
      EXPECT_NE(p[axis], p0[axis]) << "position axis " << axis;
    if (f & rot[axis])
      EXPECT_EQ(w[axis], 0.0f) << "rotation axis " << axis;
    else
      EXPECT_NE(w[axis], 0.0f) << "rotation axis " << axis;
  }
}

// None shows that the push reaches all six axes when nothing is frozen. The mixed masks show that
// position and rotation bits work independently, and the last one leaves just sliding in the
// horizontal plane.
INSTANTIATE_TEST_SUITE_P(
    Axes, Freezing,
    ::testing::Values(FreezeCase{Freeze::None}, FreezeCase{Freeze::PositionY},
                      FreezeCase{Freeze::PositionX | Freeze::RotationY | Freeze::RotationZ},
                      FreezeCase{Freeze::RotationZ},
                      FreezeCase{Freeze::All & ~(Freeze::PositionX | Freeze::PositionZ)}));

TEST(RigidBody, FreezingAllStopsItAndFreeingLetsItFallAgain) {
  PhysicsScene s;
  SceneObject& b = s.box("b", {0.0f, 20.0f, 0.0f});
  RigidBody& rb = *b.get<RigidBody>();
  s.frames(30);
  // The box is falling at about 4.9 m/s here. Freezing must drop that speed at once, as the check
  // runs before the next frame.
  rb.setFrozen(Freeze::All);
  EXPECT_EQ(rb.velocity(), Vec3(0.0f));
  const float held = b.transform().position().y;
  s.frames(30);
  EXPECT_EQ(b.transform().position().y, held);
  // setFrozen replaces the whole mask, so passing RotationZ alone frees the position again. The
  // fall restarts from rest and covers about 1.2 m in 30 steps, well over the 0.5 required.
  rb.setFrozen(Freeze::RotationZ);
  s.frames(30);
  EXPECT_LT(b.transform().position().y, held - 0.5f);
}

TEST(RigidBody, KinematicFollowsItsTransformAndPushesDynamicBodies) {
  PhysicsScene s;
  s.ground();
  SceneObject& pusher = s.box("pusher", {-3.0f, 0.5f, 0.0f});
  SceneObject& crate = s.box("crate", {0.0f, 0.5f, 0.0f});
  RigidBody& rb = *pusher.get<RigidBody>();
  rb.setKinematic(true);
  s.frames(10);
  // The pusher covers 120 * 0.05 = 6 m, from -3 to 3. The unit cubes touch when their centres are
  // 1 m apart, so contact begins with the pusher near -1. A frame follows each small move so that
  // the crate is pushed along; one jump of 6 m would carry the pusher past it.
  for (int i = 0; i < 120; ++i) {
    pusher.transform().translate({0.05f, 0.0f, 0.0f}, Space::World);
    s.frames(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f); // nothing moves it
  EXPECT_GT(crate.transform().position().x, 3.0f);           // pushed ahead of it
  EXPECT_NEAR(rb.velocity().x, 3.0f, 0.01f);                 // 0.05 per 1/60 s
}

TEST(RigidBody, LeavingKinematicStartsAtRestAndFalls) {
  PhysicsScene s;
  SceneObject& b = s.box("b", {0.0f, 10.0f, 0.0f});
  RigidBody& rb = *b.get<RigidBody>();
  rb.setKinematic(true);
  s.frames(30);
  EXPECT_EQ(b.transform().position().y, 10.0f);
  // A kinematic body's velocity follows from its motion, and 2 m in one step amounts to 120 m/s.
  // Leaving kinematic mode must discard that, or the box would shoot downward. From rest it falls
  // about 1.2 m, to 6.8.
  b.transform().setPosition({0.0f, 8.0f, 0.0f});
  s.frames(1);
  rb.setKinematic(false);
  EXPECT_EQ(rb.velocity(), Vec3(0.0f));
  s.frames(30);
  EXPECT_LT(b.transform().position().y, 7.5f);
}

TEST(RigidBody, DragSlowsExponentially) {
  PhysicsScene s;
  RigidBody& rb = floating(s);
  rb.setDrag(0.5f);
  rb.setAngularDrag(1.0f);
  s.frames(1);
  // The speeds are set after the first frame, so exactly 60 steps, one second, of drag act on
  // them. That leaves 10 * e^-0.5, about 6.07, and 2 * e^-1, about 0.74.
  rb.setVelocity({0.0f, 0.0f, 10.0f});
  rb.setAngularVelocity({0.0f, 2.0f, 0.0f});
  s.frames(60);
  EXPECT_NEAR(rb.velocity().z, 10.0f * std::exp(-0.5f), 0.01f);
  EXPECT_NEAR(rb.angularVelocity().y, 2.0f * std::exp(-1.0f), 0.01f);
}

TEST(RigidBody, TurningSpeedIsCapped) {
  PhysicsScene s;
  RigidBody& rb = floating(s);
  rb.setMaxAngularVelocity(3.0f);
  s.frames(1);
  // A uniform 1 kg cube of side 1 has an inertia of 1/6, so a torque of 50 would add about 5 rad/s
  // per step. The cap of 3 is reached in the first step and has to hold through the other 29.
  for (int i = 0; i < 30; ++i) {
    rb.applyTorque({0.0f, 50.0f, 0.0f}, ForceKind::Force);
    s.frames(1);
  }
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 3.0f, 1e-4f);
}

TEST(RigidBody, CentreOfMassMovesTheBodyFrameNotTheObject) {
  PhysicsScene s;
  RigidBody& rb = floating(s);
  // The centre of mass moves 1 m along z in the object's space. The object itself must stay
  // exactly in place, so the pose written back after a step may not include that offset.
  rb.setCenterOfMass({0.0f, 0.0f, 1.0f});
  EXPECT_NEAR(rb.worldCenterOfMass().z, 1.0f, 1e-5f);
  s.frames(10);
  EXPECT_EQ(rb.object().transform().position(), Vec3(0.0f, 5.0f, 0.0f));
  // A push through the new centre does not turn the body; one through the object origin does.
  rb.applyForceAt({1.0f, 0.0f, 0.0f}, rb.worldCenterOfMass(), ForceKind::Impulse);
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 0.0f, 1e-6f);
  // The arm from the centre of mass to the origin is (0, 0, -1), so the same push now turns the
  // body about y.
  rb.applyForceAt({1.0f, 0.0f, 0.0f}, rb.object().transform().position(), ForceKind::Impulse);
  EXPECT_GT(glm::length(rb.angularVelocity()), 0.1f);
}

TEST(RigidBody, SettingTheTransformTeleportsAndKeepsTheVelocity) {
  PhysicsScene s;
  RigidBody& rb = floating(s);
  s.frames(1);
  rb.setVelocity({0.0f, 0.0f, 6.0f});
  s.frames(10);
  // The next step starts from the new position and adds 6 / 60 = 0.1, hence 100.1. The jump of
  // about 99 m must not count as speed.
  rb.object().transform().setPosition({4.0f, 5.0f, 100.0f});
  s.frames(1);
  EXPECT_NEAR(rb.object().transform().position().z, 100.1f, 1e-3f);
  EXPECT_NEAR(rb.object().transform().position().x, 4.0f, 1e-5f);
  EXPECT_NEAR(rb.velocity().z, 6.0f, 1e-4f);

  // teleport writes the transform at once, so the position can be checked before a frame runs. The
  // velocity is kept in world axes: after the quarter turn the body still drifts 0.1 along +z.
  rb.teleport({0.0f, 5.0f, 0.0f}, quatFromEulerDegrees({0.0f, 90.0f, 0.0f}));
  EXPECT_EQ(rb.object().transform().position(), Vec3(0.0f, 5.0f, 0.0f));
  s.frames(1);
  EXPECT_NEAR(rb.object().transform().position().z, 0.1f, 1e-3f);
  EXPECT_NEAR(rb.object().transform().eulerAngles().y, 90.0f, 0.01f);
}

TEST(RigidBody, CollidersOnChildrenMoveWithTheNearestBody) {
  PhysicsScene s;
  s.ground();
  SceneObject& root = s.engine.createObject("root");
  root.transform().setPosition({0.0f, 3.0f, 0.0f});
  root.add<RigidBody>();
  SceneObject& mid = s.engine.createObject("mid", &root);
  SceneObject& foot = s.engine.createObject("foot", &mid);
  foot.transform().setLocalPosition({0.0f, -1.0f, 0.0f});
  // The root carries the body but no collider; this sphere, two levels down, supplies the shape.
  // The search for a body passes over mid, which has none. The sphere's lowest point is 1 + 0.25
  // below the root, which gives the resting height of 1.25.
  foot.add<SphereCollider>(0.25f);
  s.frames(180);
  // The sphere, a metre below the root, rests on the ground.
  EXPECT_NEAR(root.transform().position().y, 1.25f, 0.02f);
  EXPECT_EQ(foot.get<SphereCollider>()->attachedBody(), root.get<RigidBody>());
}

TEST(RigidBody, CollidersAddedAndRemovedAtRunTime) {
  PhysicsScene s;
  s.ground();
  SceneObject& b = s.box("b", {0.0f, 3.0f, 0.0f});
  RigidBody& rb = *b.get<RigidBody>();
  rb.setUseGravity(false);
  s.frames(5);
  // The leg has no body of its own, so its collider joins the box's body. Its underside is 1 +
  // 0.25 below the box's centre, hence 1.25 when standing.
  SceneObject& leg = s.engine.createObject("leg", &b);
  leg.transform().setLocalPosition({0.0f, -1.0f, 0.0f});
  leg.add<BoxCollider>(Vec3{0.5f});
  rb.setUseGravity(true);
  s.frames(150);
  EXPECT_NEAR(b.transform().position().y, 1.25f, 0.03f); // standing on its new leg

  // Disabled colliders no longer hold the body up. The body itself stays in the world and falls
  // through the ground.
  leg.get<BoxCollider>()->setEnabled(false);
  b.get<BoxCollider>()->setEnabled(false);
  s.frames(60);
  EXPECT_LT(b.transform().position().y, -1.0f); // nothing left to stand on
}

TEST(RigidBody, RemovingTheBodyLeavesItsCollidersStatic) {
  PhysicsScene s;
  SceneObject& shelf = s.box("shelf", {0.0f, 5.0f, 0.0f}, Vec3{4.0f, 0.2f, 4.0f});
  SceneObject& crate = s.box("crate", {0.0f, 6.0f, 0.0f});
  // Disabling the body takes it out while the collider stays, now static and with no attached
  // body. The shelf's top is at 5.1, so the crate rests at 5.1 + 0.5 = 5.6.
  shelf.get<RigidBody>()->setEnabled(false);
  s.frames(120);
  EXPECT_EQ(shelf.transform().position().y, 5.0f);
  EXPECT_NEAR(crate.transform().position().y, 5.6f, 0.02f);
  EXPECT_EQ(shelf.get<BoxCollider>()->attachedBody(), nullptr);
}

TEST(RigidBody, MovingAStaticColliderMovesItInTheWorld) {
  PhysicsScene s;
  SceneObject& shelf = s.engine.createObject("shelf");
  shelf.transform().setPosition({0.0f, 5.0f, 0.0f});
  shelf.add<BoxCollider>(Vec3{2.0f, 0.2f, 2.0f});
  SceneObject& crate = s.box("crate", {0.0f, 6.0f, 0.0f});
  s.frames(90);
  EXPECT_NEAR(crate.transform().position().y, 5.6f, 0.02f);
  // The crate has been lying on the shelf until now. Taking its support away has to start it
  // falling again, by about 4.9 m in 60 steps.
  shelf.transform().setPosition({10.0f, 5.0f, 0.0f});
  s.frames(60);
  EXPECT_LT(crate.transform().position().y, 4.0f);
}

TEST(RigidBody, SettingsBeforeJoiningAreKept) {
  PhysicsScene s;
  SceneObject& o = s.engine.createObject("late");
  // While the object is inactive its body is not in the world, so the settings made below must be
  // kept and applied on joining. Activation joins at once, without a frame; 2 m/s for one second
  // then gives x = 2.
  o.setActive(false);
  o.transform().setPosition({0.0f, 5.0f, 0.0f});
  o.add<BoxCollider>();
  RigidBody& rb = o.add<RigidBody>();
  rb.setUseGravity(false);
  rb.setVelocity({2.0f, 0.0f, 0.0f});
  EXPECT_FALSE(rb.inWorld());
  o.setActive(true);
  EXPECT_TRUE(rb.inWorld());
  s.frames(60);
  EXPECT_NEAR(o.transform().position().x, 2.0f, 0.01f);
  EXPECT_EQ(o.transform().position().y, 5.0f);
}

TEST(RigidBody, MaterialsDecideSlidingAndBouncing) {
  struct Case {
    PhysicsMaterial material;
    float slideAtLeast, slideAtMost; // metres after a 4 m/s push
    float bounceAtLeast;             // highest point after a drop from 2 m
  };
  // Without friction the slider covers 4 * 2 = 8 m in 120 steps; with friction 1 it stops after
  // about 16 / (2 * 9.81) = 0.8 m. The bouncy case has wide slide bounds, so in effect its bounce
  // decides.
  for (const Case c : {Case{{0.0f, 0.0f}, 3.5f, 100.0f, 0.0f}, Case{{1.0f, 0.0f}, 0.0f, 1.5f, 0.0f},
                       Case{{0.6f, 1.0f}, 0.0f, 100.0f, 1.0f}}) {
    PhysicsScene s;
    SceneObject& g = s.ground();
    g.get<BoxCollider>()->setMaterial(c.material);
    SceneObject& slider = s.box("slider", {-10.0f, 0.5f, 0.0f});
    slider.get<BoxCollider>()->setMaterial(c.material);
    SceneObject& ball = s.engine.createObject("ball");
    ball.transform().setPosition({10.0f, 2.0f, 0.0f});
    ball.add<SphereCollider>(0.25f).setMaterial(c.material);
    ball.add<RigidBody>();
    // The slider settles before its push. The ball needs about 0.6 s, or 36 steps, to fall 1.75 m,
    // so it lands inside the loop below.
    s.frames(20);
    slider.get<RigidBody>()->setVelocity({4.0f, 0.0f, 0.0f});
    float peak = 0.0f;
    bool landed = false;
    for (int i = 0; i < 120; ++i) {
      s.frames(1);
      const float y = ball.transform().position().y;
      // The ball's centre is at 0.25 when it touches the ground, so below 0.3 counts as landed.
      // Heights before that are ignored, or the drop itself would pass for a bounce.
      landed = landed || y < 0.3f;
      if (landed) peak = std::max(peak, y);
    }
    const float slid = slider.transform().position().x + 10.0f;
    EXPECT_GE(slid, c.slideAtLeast) << c.material.friction;
    EXPECT_LE(slid, c.slideAtMost) << c.material.friction;
    EXPECT_GE(peak, c.bounceAtLeast) << c.material.bounciness;
    if (c.material.bounciness == 0.0f) {
      EXPECT_LT(peak, 0.4f);
    }
  }
}
