#pragma once
// A headless engine with a physics world, and small builders for the physics tests.

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <string>
#include <vector>

namespace dr::test {

// Records every contact callback as "<phase> <other object's name>".
class ContactLog : public Component {
public:
  std::string_view className() const override { return "ContactLog"; }
  std::vector<std::string> lines;
  std::vector<Contact> contacts;
  int count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }

protected:
  void note(const char* phase, const Contact& c) {
    lines.push_back(std::string(phase) + " " + c.otherObject->name());
    contacts.push_back(c);
  }
  void onCollisionEnter(const Contact& c) override { note("enter", c); }
  void onCollisionStay(const Contact& c) override { note("stay", c); }
  void onCollisionExit(const Contact& c) override { note("exit", c); }
  void onTriggerEnter(const Contact& c) override { note("trigger-enter", c); }
  void onTriggerStay(const Contact& c) override { note("trigger-stay", c); }
  void onTriggerExit(const Contact& c) override { note("trigger-exit", c); }
};

struct PhysicsScene {
  Engine engine;
  PhysicsWorld world;

  PhysicsScene() {
    engine.addSystem(world);
    engine.services().physics = &world;
    engine.time().setFixedStep(1.0f / 60.0f); // one step per frame keeps counting simple
  }
  ~PhysicsScene() { engine.removeSystem(world); }

  // A static box whose top face is at y = 0, centred on the origin.
  SceneObject& ground(const std::string& name = "ground", float width = 40.0f, float length = 40.0f) {
    SceneObject& g = engine.createObject(name);
    g.transform().setPosition({0.0f, -0.5f, 0.0f});
    g.add<BoxCollider>(Vec3{width, 1.0f, length});
    return g;
  }

  SceneObject& box(const std::string& name, Vec3 position, Vec3 size = Vec3{1.0f}, float mass = 1.0f) {
    SceneObject& o = engine.createObject(name);
    o.transform().setPosition(position);
    o.add<BoxCollider>(size);
    o.add<RigidBody>().setMass(mass);
    return o;
  }

  void frames(int n) { engine.runFrames(n); }
};

} // namespace dr::test
