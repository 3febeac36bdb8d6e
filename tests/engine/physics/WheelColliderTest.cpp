/*
 * Checks wheel suspension and grip by standing a small cart on the ground, then driving, braking
 * and sliding it. The builder joins four wheel objects to one rigid body; a test sets torques or
 * velocities, runs frames, and reads the body's motion or the wheels' own contact data. Frames run
 * before the speeds are set in the braking and sliding tests, so that the springs settle first.
 */
#include "PhysicsScene.h"

#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

using namespace dr;
using dr::test::PhysicsScene;

namespace {

// A 100 kg sled on four wheels, rolling along +z.
struct Cart {
  SceneObject* body = nullptr;
  std::vector<WheelCollider*> wheels;
  WheelCollider& rear() { return *wheels[2]; }
};

// Wheels 0 and 1 are at the front (+z), 2 and 3 at the rear, with the odd ones at +x. The returned
// pointers refer to objects in the scene, so a Cart must not be used after it.
Cart cart(PhysicsScene& s, float y = 0.5f) {
  Cart c;
  c.body = &s.box("cart", {0.0f, y, 0.0f}, Vec3{1.0f, 0.3f, 2.0f}, 100.0f);
  c.body->get<RigidBody>()->setDrag(0.0f);
  for (int i = 0; i < 4; ++i) {
    SceneObject& w = s.engine.createObject("wheel" + std::to_string(i), c.body);
    w.transform().setLocalPosition({i % 2 ? 0.5f : -0.5f, 0.0f, i < 2 ? 0.8f : -0.8f});
    auto& wheel = w.add<WheelCollider>();
    wheel.radius = 0.3f;
    wheel.suspensionDistance = 0.2f;
    wheel.spring = 5000.0f;
    wheel.damper = 800.0f;
    wheel.forwardGrip = 2.0f;
    wheel.sidewaysGrip = 2.0f;
    wheel.frictionLift = 0.45f; // at the height of the centre of mass: no pitching or rolling
    c.wheels.push_back(&wheel);
  }
  return c;
}

} // namespace

TEST(WheelCollider, RestsOnItsSpringsWhereTheyCarryTheWeight) {
  PhysicsScene s;
  s.ground();
  Cart c = cart(s);
  s.frames(240);
  // A spring carries a quarter of the weight, 245 N, and gives way by 245 / 5000, about 0.049 m.
  // That is a quarter of the 0.2 m travel and puts the body at about 0.451.
  const float perWheel = 100.0f * 9.81f / 4.0f;
  const float squeeze = perWheel / 5000.0f;
  // The strut tops ride 0.5 (travel + radius) − squeeze above the ground.
  EXPECT_NEAR(c.body->transform().position().y, 0.5f - squeeze, 0.01f);
  for (WheelCollider* w : c.wheels) {
    EXPECT_TRUE(w->isGrounded());
    EXPECT_NEAR(w->groundHit().force, perWheel, 5.0f);
    EXPECT_NEAR(w->compression(), squeeze / 0.2f, 0.05f);
    EXPECT_EQ(w->groundHit().object->name(), "ground");
  }
}

TEST(WheelCollider, InTheAirItIsNotGrounded) {
  PhysicsScene s;
  s.ground();
  Cart c = cart(s, 5.0f);
  s.frames(2);
  EXPECT_FALSE(c.rear().isGrounded());
  EXPECT_EQ(c.rear().compression(), 0.0f);
  EXPECT_EQ(c.rear().rpm(), 0.0f);
}

TEST(WheelCollider, MotorTorqueSetsTheTopSpeed) {
  for (float torque : {100.0f, 200.0f}) {
    PhysicsScene s;
    // At 10 m/s, five seconds cover up to 50 m, more than the 20 m from the centre to the edge of
    // the default ground.
    s.ground("ground", 40.0f, 400.0f);
    Cart c = cart(s);
    c.rear().motorTorque = torque;
    c.rear().topSpeedPerTorque = 0.05f;
    s.frames(300);
    const float speed = c.body->get<RigidBody>()->velocity().z;
    EXPECT_NEAR(speed, torque * 0.05f, 0.3f) << torque;
    // Rolling without slip, 5 m/s over a circumference of 1.885 m makes about 159 turns a minute.
    const float rpm = speed / (2.0f * 3.14159265f * 0.3f) * 60.0f;
    EXPECT_NEAR(c.rear().rpm(), rpm, 0.01f * rpm); // measured before the step's last push
  }
}

TEST(WheelCollider, BrakeStopsTheRollingAndHoldsAgainstTheMotor) {
  PhysicsScene s;
  s.ground();
  Cart c = cart(s);
  s.frames(60);
  c.body->get<RigidBody>()->setVelocity({0.0f, 0.0f, 8.0f});
  // The motor stays on throughout, so the second position check shows that the brake also holds
  // the standing cart against it.
  c.rear().motorTorque = 50.0f;
  c.rear().brakeTorque = 600.0f;
  s.frames(240);
  EXPECT_NEAR(c.body->get<RigidBody>()->velocity().z, 0.0f, 0.05f);
  const float stoppedAt = c.body->transform().position().z;
  s.frames(120);
  EXPECT_NEAR(c.body->transform().position().z, stoppedAt, 0.01f);
}

TEST(WheelCollider, SideGripStopsSliding) {
  PhysicsScene s;
  s.ground();
  Cart c = cart(s);
  s.frames(60);
  c.body->get<RigidBody>()->setVelocity({3.0f, 0.0f, 5.0f});
  s.frames(60);
  const Vec3 v = c.body->get<RigidBody>()->velocity();
  EXPECT_NEAR(v.x, 0.0f, 0.05f);
  EXPECT_GT(v.z, 4.5f); // rolling on
}

TEST(WheelCollider, OnAKinematicBodyItOnlyLooksForGround) {
  PhysicsScene s;
  s.ground();
  // At 0.45 the ground is within the wheels' reach of 0.2 + 0.3 = 0.5 m. The position must stay
  // exactly the same despite the motor torque, since forces do not move a kinematic body.
  Cart c = cart(s, 0.45f);
  RigidBody& rb = *c.body->get<RigidBody>();
  rb.setKinematic(true);
  c.rear().motorTorque = 500.0f;
  s.frames(30);
  EXPECT_TRUE(c.rear().isGrounded());
  EXPECT_EQ(c.body->transform().position(), Vec3(0.0f, 0.45f, 0.0f));
}
