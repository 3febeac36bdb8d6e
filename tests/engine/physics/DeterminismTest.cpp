/*
 * Checks that the simulation repeats bit for bit. Pile builds the same busy scene for a given cart
 * torque, and run() steps it while folding the poses of its moving objects into one hash. Two
 * piles with equal torque must give equal hashes, and a third with a slightly different torque
 * must not, which shows that the hash does react to a change.
 */
#include "PhysicsScene.h"

#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace dr;
using dr::test::PhysicsScene;

namespace {

// A pile of boxes and balls, a wheeled cart driving into it, and a kinematic sweeper.
struct Pile {
  PhysicsScene s;
  // The order here is the order of hashing. The sweeper is left out because run() sets its path.
  std::vector<SceneObject*> moving;
  SceneObject* sweeper = nullptr;

  explicit Pile(float cartTorque) {
    s.ground();
    // Six layers of four. Box 5 gets x = 1 - 1.5 = -0.5, y = 0.6 + 1.1 = 1.7 and z = 6 + 0.1 * 2 =
    // 6.2; the small shifts in z keep the stacks uneven.
    for (int i = 0; i < 24; ++i) {
      const float x = static_cast<float>(i % 4) - 1.5f;
      const float y = 0.6f + 1.1f * static_cast<float>(i / 4);
      SceneObject& o = s.box("box" + std::to_string(i), {x, y, 6.0f + 0.1f * static_cast<float>(i % 3)});
      moving.push_back(&o);
    }
    for (int i = 0; i < 6; ++i) {
      SceneObject& ball = s.engine.createObject("ball" + std::to_string(i));
      ball.transform().setPosition({-2.0f + 0.8f * static_cast<float>(i), 8.0f, 5.0f});
      ball.add<SphereCollider>(0.3f);
      ball.add<RigidBody>().setMass(0.5f);
      moving.push_back(&ball);
    }
    SceneObject& cart = s.box("cart", {0.0f, 0.6f, -4.0f}, Vec3{1.0f, 0.4f, 2.0f}, 40.0f);
    for (int i = 0; i < 4; ++i) {
      SceneObject& w = s.engine.createObject("wheel" + std::to_string(i), &cart);
      w.transform().setLocalPosition({i % 2 ? 0.6f : -0.6f, 0.0f, i < 2 ? 0.8f : -0.8f});
      auto& wheel = w.add<WheelCollider>();
      wheel.radius = 0.3f;
      wheel.suspensionDistance = 0.2f;
      wheel.spring = 4000.0f;
      wheel.damper = 400.0f;
      wheel.motorTorque = cartTorque;
    }
    moving.push_back(&cart);
    sweeper = &s.box("sweeper", {-6.0f, 0.5f, 7.0f}, Vec3{1.0f, 1.0f, 4.0f});
    sweeper->get<RigidBody>()->setKinematic(true);
  }

  std::uint64_t run(int steps) {
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a over the bytes of every pose
    // Works on raw bytes, so a difference in the last bit of one float changes the hash, where a
    // comparison with a tolerance would let it pass.
    auto mix = [&hash](const void* data, std::size_t n) {
      const auto* p = static_cast<const unsigned char*>(data);
      for (std::size_t i = 0; i < n; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    };
    for (int i = 0; i < steps; ++i) {
      // Moved before the step, so the step already meets the sweeper at its new place. Over 1000
      // steps it travels 20 units, from x -6 to 14.
      sweeper->transform().translate({0.02f, 0.0f, 0.0f}, Space::World);
      s.frames(1);
      for (SceneObject* o : moving) {
        const Vec3 p = o->transform().position();
        const Quat q = o->transform().rotation();
        mix(&p, sizeof p);
        mix(&q, sizeof q);
      }
    }
    return hash;
  }
};

} // namespace

TEST(Determinism, SameSceneAndInputsGiveBitIdenticalPoses) {
  Pile first(30.0f);
  // Both piles are alive together at different addresses, so results that hang on pointer order
  // have a chance to show.
  Pile second(30.0f);
  const std::uint64_t a = first.run(1000);
  const std::uint64_t b = second.run(1000);
  EXPECT_EQ(a, b);
  EXPECT_EQ(first.s.world.stepCount(), 1000u);

  Pile other(31.0f); // one input changed
  EXPECT_NE(other.run(1000), a);
}
