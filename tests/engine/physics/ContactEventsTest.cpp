/*
 * Checks the contact callbacks that a physics scene delivers for solid and trigger pairs. Tests
 * place objects in a PhysicsScene, attach components that write down what they hear, run some
 * frames and compare the records. Besides the enter, stay and exit sequence they fix who is told
 * and in what order, and what the callback can see of the finished step. They also cover contacts
 * that end because a collider leaves and not because it moves apart.
 */
#include "PhysicsScene.h"

#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

using namespace dr;
using dr::test::ContactLog;
using dr::test::PhysicsScene;

namespace {

// The phases a log saw, in order, with repeats of "stay" folded into one.
std::vector<std::string> phases(const ContactLog& log) {
  std::vector<std::string> out;
  // Any line equal to the one before it is folded, not just "stay"; a new enter after an exit
  // stays visible.
  for (const auto& l : log.lines)
    if (out.empty() || out.back() != l) out.push_back(l);
  return out;
}

using Lines = std::vector<std::string>;

} // namespace

TEST(ContactEvents, CollisionRunsEnterStayExitOncePerPairOnBothSides) {
  PhysicsScene s;
  SceneObject& ground = s.ground();
  auto& groundLog = ground.add<ContactLog>();
  SceneObject& b = s.box("box", {0.0f, 1.0f, 0.0f});
  auto& boxLog = b.add<ContactLog>();
  s.frames(90);
  b.transform().setPosition({0.0f, 5.0f, 0.0f}); // lifted clear
  s.frames(5);

  EXPECT_EQ(phases(boxLog), (Lines{"enter ground", "stay ground", "exit ground"}));
  EXPECT_EQ(phases(groundLog), (Lines{"enter box", "stay box", "exit box"}));
  // phases() would hide an enter or exit sent twice in a row, so the counts are checked on the
  // full log.
  EXPECT_EQ(boxLog.count("enter ground"), 1);
  EXPECT_EQ(boxLog.count("exit ground"), 1);
  const Contact& first = boxLog.contacts.front();
  EXPECT_EQ(first.ownCollider, b.get<BoxCollider>());
  EXPECT_EQ(first.otherCollider, ground.get<BoxCollider>());
  EXPECT_EQ(first.otherBody, &ground); // no rigid body: its own object
  EXPECT_GT(first.normal.y, 0.9f);     // from the ground towards the box
  EXPECT_NEAR(first.point.y, 0.0f, 0.05f);
  EXPECT_LT(first.relativeVelocity.y, 0.0f); // the box was coming down
}

TEST(ContactEvents, TriggerReportsTriggerPhasesAndNoCollision) {
  PhysicsScene s;
  SceneObject& gate = s.engine.createObject("gate");
  gate.transform().setPosition({0.0f, 0.0f, 5.0f});
  gate.add<BoxCollider>(Vec3{4.0f, 4.0f, 1.0f}).setTrigger(true);
  auto& gateLog = gate.add<ContactLog>();
  SceneObject& b = s.box("ball", {0.0f, 0.0f, 0.0f});
  auto& ballLog = b.add<ContactLog>();
  RigidBody& rb = *b.get<RigidBody>();
  rb.setUseGravity(false);
  s.frames(1);
  // The gate spans z 4.5 to 5.5, so the unit box overlaps it while its centre is between 4 and 6.
  // Ending beyond 7 leaves it well clear, and the exit is due.
  rb.setVelocity({0.0f, 0.0f, 6.0f}); // through the gate in about a second
  s.frames(120);

  EXPECT_EQ(phases(ballLog), (Lines{"trigger-enter gate", "trigger-stay gate", "trigger-exit gate"}));
  EXPECT_EQ(phases(gateLog), (Lines{"trigger-enter ball", "trigger-stay ball", "trigger-exit ball"}));
  EXPECT_NEAR(rb.velocity().z, 6.0f, 1e-4f); // a trigger does not push
  EXPECT_GT(b.transform().position().z, 7.0f);
}

TEST(ContactEvents, KinematicBodiesCollideOnlyWithDynamicOnesButMeetTriggers) {
  PhysicsScene s;
  SceneObject& ground = s.ground();
  auto& groundLog = ground.add<ContactLog>();
  SceneObject& sensor = s.engine.createObject("sensor");
  sensor.transform().setPosition({0.0f, 0.5f, 0.0f});
  // The sensor reaches from y -0.5 to 1.5 and so overlaps the ground as well; the empty ground log
  // shows that this static pair is not reported either.
  sensor.add<BoxCollider>(Vec3{2.0f}).setTrigger(true);
  SceneObject& car = s.box("car", {0.0f, 0.5f, 0.0f});
  car.get<RigidBody>()->setKinematic(true);
  auto& carLog = car.add<ContactLog>();
  s.frames(10);
  EXPECT_EQ(groundLog.lines.size(), 0u); // resting on the road: nothing to report
  EXPECT_EQ(phases(carLog), (Lines{"trigger-enter sensor", "trigger-stay sensor"}));
}

TEST(ContactEvents, ChildCollidersReportToTheirObjectAndToTheirBody) {
  PhysicsScene s;
  SceneObject& ground = s.ground();
  SceneObject& root = s.engine.createObject("bike");
  root.transform().setPosition({0.0f, 2.0f, 0.0f});
  root.add<RigidBody>();
  auto& rootLog = root.add<ContactLog>();
  SceneObject& wheel = s.engine.createObject("tyre", &root);
  wheel.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
  // The collider sits on a child without a rigid body, so it belongs to the body on the root.
  auto& tyre = wheel.add<SphereCollider>(0.3f);
  auto& wheelLog = wheel.add<ContactLog>();
  auto& groundLog = ground.add<ContactLog>();
  s.frames(120);

  ASSERT_FALSE(wheelLog.lines.empty());
  EXPECT_EQ(wheelLog.lines.front(), "enter ground");
  // Child and body hear the same events in the same order.
  EXPECT_EQ(rootLog.lines, wheelLog.lines);
  EXPECT_EQ(rootLog.contacts.front().ownCollider, &tyre);
  ASSERT_FALSE(groundLog.contacts.empty());
  // The ground is told the name of the object that holds the collider, while otherBody leads to
  // the root.
  EXPECT_EQ(groundLog.lines.front(), "enter tyre");
  EXPECT_EQ(groundLog.contacts.front().otherBody, &root);
}

TEST(ContactEvents, ColliderLeavingEndsItsContactsAtOnce) {
  struct Case {
    const char* how;
  };
  for (const Case c : {Case{"disable"}, Case{"deactivate"}, Case{"destroy"}}) {
    PhysicsScene s;
    SceneObject& ground = s.ground();
    auto& groundLog = ground.add<ContactLog>();
    // Placed exactly at its resting height, so the contact exists early and the ten frames are
    // plenty.
    SceneObject& b = s.box("box", {0.0f, 0.5f, 0.0f});
    auto& boxLog = b.add<ContactLog>();
    s.frames(10);
    ASSERT_EQ(groundLog.count("enter box"), 1) << c.how;
    const std::string how = c.how;
    if (how == "disable") b.get<BoxCollider>()->setEnabled(false);
    if (how == "deactivate") b.setActive(false);
    if (how == "destroy") s.engine.destroy(b);
    // No frame has run since the change, so the exit must have been delivered from within the call
    // itself.
    EXPECT_EQ(groundLog.lines.back(), "exit box") << c.how;
    EXPECT_EQ(groundLog.count("exit box"), 1) << c.how;
    // The box's own log is read for this case alone; after destroy() neither b nor boxLog may be
    // relied on.
    if (how == "disable") {
      EXPECT_EQ(boxLog.lines.back(), "exit ground"); // its object still listens
    }
    s.frames(5);
    EXPECT_EQ(groundLog.count("exit box"), 1) << c.how; // not again at the next step
  }
}

namespace {

// Turns the other collider off when first touched, as a mine does.
class Disarm : public Component {
public:
  std::string_view className() const override { return "Disarm"; }
  std::vector<std::string> seen;

protected:
  void onCollisionEnter(const Contact& c) override {
    // Recorded before the collider is turned off, so an exit sent from within setEnabled() would
    // still come second in seen.
    seen.push_back("enter " + c.otherObject->name());
    if (c.otherObject->name() == "mine") c.otherCollider->setEnabled(false);
  }
  void onCollisionExit(const Contact& c) override { seen.push_back("exit " + c.otherObject->name()); }
};

} // namespace

TEST(ContactEvents, DisablingTheOtherColliderInACallbackEndsTheContactAfterIt) {
  PhysicsScene s;
  s.ground();
  SceneObject& mine = s.engine.createObject("mine");
  // The mine's top is at y 0.5, so the unit box touches it with its centre near 1.0. It would stay
  // there if the mine remained solid; reaching 0.5 shows that it no longer carries.
  mine.transform().setPosition({0.0f, 0.25f, 0.0f});
  mine.add<BoxCollider>(Vec3{0.5f});
  SceneObject& b = s.box("bike", {0.0f, 1.2f, 0.0f});
  auto& disarm = b.add<Disarm>();
  s.frames(60);
  // The box goes on to meet the ground, so more lines may follow and just the first two are
  // compared.
  ASSERT_GE(disarm.seen.size(), 2u);
  EXPECT_EQ(disarm.seen[0], "enter mine");
  EXPECT_EQ(disarm.seen[1], "exit mine");
  EXPECT_EQ(std::count(disarm.seen.begin(), disarm.seen.end(), "enter mine"), 1);
  EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f); // fell through to the ground
}

TEST(ContactEvents, LayersThatDoNotCollideNeitherTouchNorReport) {
  PhysicsScene s;
  SceneObject& ground = s.ground();
  auto& groundLog = ground.add<ContactLog>();
  ground.setLayer(3);
  SceneObject& ghost = s.box("ghost", {0.0f, 1.0f, 0.0f});
  ghost.setLayer(7);
  SceneObject& solid = s.box("solid", {3.0f, 1.0f, 0.0f});
  solid.setLayer(8);
  s.world.layers().setCollide(3, 7, false);
  // Set as (3, 7) and read as (7, 3): the layer table is symmetric.
  EXPECT_FALSE(s.world.layers().collide(7, 3));
  s.frames(90);
  EXPECT_LT(ghost.transform().position().y, -2.0f);
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(groundLog.count("enter ghost"), 0);
  EXPECT_EQ(groundLog.count("enter solid"), 1);
}

TEST(ContactEvents, DeliveredAfterTheStepWithThePoseItProduced) {
  // Copies the step count and height during the callback, since both will have moved on by the
  // time the test looks. world has to be set before the first frame.
  struct Watch : Component {
    std::string_view className() const override { return "Watch"; }
    PhysicsWorld* world = nullptr;
    std::uint64_t stepsAtEnter = 0;
    float yAtEnter = 0.0f;
    void onCollisionEnter(const Contact&) override {
      stepsAtEnter = world->stepCount();
      yAtEnter = object().transform().position().y;
    }
  };
  PhysicsScene s;
  s.ground();
  SceneObject& b = s.box("box", {0.0f, 2.0f, 0.0f});
  auto& w = b.add<Watch>();
  w.world = &s.world;
  std::uint64_t before = 0;
  // before holds the count from just ahead of the latest step. Zero can mean "not yet" because a
  // callback that follows a step sees at least 1, and the limit of 200 ends the loop if no contact
  // comes.
  while (w.stepsAtEnter == 0 && before < 200) {
    before = s.world.stepCount();
    s.frames(1);
  }
  EXPECT_EQ(w.stepsAtEnter, before + 1); // the step that found the contact had finished
  // A unit box rests at 0.5, so the callback saw it already down at the ground.
  EXPECT_LT(w.yAtEnter, 0.6f);
}

namespace {

// Writes what it hears into a log shared by the scene, as "<listener>: <phase> <other>".
class SharedLog : public Component {
public:
  std::string_view className() const override { return "SharedLog"; }
  // Borrowed from the test, which sets it right after adding the component; note() needs it to be
  // non-null.
  std::vector<std::string>* out = nullptr;

protected:
  void note(const char* phase, const Contact& c) {
    out->push_back(object().name() + ": " + phase + " " + c.otherObject->name());
  }
  void onCollisionEnter(const Contact& c) override { note("enter", c); }
  void onCollisionExit(const Contact& c) override { note("exit", c); }
};

} // namespace

TEST(ContactEvents, InAStepEntersGoOutBeforeExitsAndTheFirstRegisteredSideHearsFirst) {
  PhysicsScene s;
  std::vector<std::string> log;
  const auto listen = [&](SceneObject& o) { o.add<SharedLog>().out = &log; };
  SceneObject& ground = s.ground();
  listen(ground);
  SceneObject& a = s.box("a", {0.0f, 0.5f, 0.0f});
  listen(a);
  s.frames(10);
  // The ground was created and given its collider first, so its side of the pair hears first.
  ASSERT_EQ(log, (Lines{"ground: enter a", "a: enter ground"}));
  log.clear();

  // In one step the older pair ends and a newer one begins.
  a.transform().setPosition({0.0f, 5.0f, 0.0f});
  SceneObject& b = s.engine.createObject("b");
  // The tyre hangs 0.5 lower, which puts its unit box exactly on the ground, so its contact begins
  // in the same step that ends a's.
  b.transform().setPosition({3.0f, 1.0f, 0.0f});
  b.add<RigidBody>();
  listen(b);
  SceneObject& tyre = s.engine.createObject("tyre", &b);
  tyre.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
  tyre.add<BoxCollider>();
  listen(tyre);
  s.frames(1);

  // Enters come first although the pair with a is older. Within a pair the ground's side leads,
  // and the tyre, which holds the collider, hears before its body b.
  EXPECT_EQ(log, (Lines{"ground: enter tyre", "tyre: enter ground", "b: enter ground", "ground: exit a",
                        "a: exit ground"}));
}
