/*
 * Pressing T starts the FireLaser routine, which each frame casts a ray, pushes what it hits and
 * redraws the beam until the fire button is released. Without the button held, the routine ends at
 * its first loop test.
 */
#include "game/combat/LaserScript.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace dr::game {

void LaserScript::inspect(Inspector& in) {
  DR_FIELD(in, beamEnd);
  DR_FIELD(in, firing);
}

void LaserScript::onStart() {
  if (line) line->setActive(false);
}

void LaserScript::onFrame() {
  const Input* input = engine().services().input;
  if (input && input->keyWentDown(Key::T)) {
    // Ends a beam still running, so two routines never push and draw at once.
    stopAllRoutines();
    startRoutine(FireLaser());
  }
}

bool LaserScript::fireHeld() const {
  const Input* input = engine().services().input;
  if (!input) return false;
  return input->actionHeld("Fire1") || input->keyHeld(Key::MouseLeft);
}

Routine LaserScript::FireLaser() {
  firing = true;
  if (line) line->setActive(true);
  while (fireHeld()) {
    const Vec3 from = transform().position();
    const Vec3 ahead = transform().forward();
    beamEnd = from + ahead * kRange;
    if (const PhysicsWorld* world = engine().services().physics)
      if (const auto hit = world->raycast(from, ahead, kRange)) {
        beamEnd = hit->point;
        if (RigidBody* body = hit->body ? hit->body->get<RigidBody>() : nullptr)
          body->applyForceAt(ahead * kPush, hit->point);
      }
    drawBeam(from, beamEnd);
    co_await WaitNextFrame{};
  }
  if (line) line->setActive(false);
  firing = false;
}

void LaserScript::drawBeam(Vec3 from, Vec3 to) {
  if (!line) return;
  Transform& t = line->transform();
  // The box is centred between the ends and stretched along its z axis: a beam from z 0 to z 10
  // sits at 5 with length 10.
  t.setPosition(0.5f * (from + to));
  // Ends that nearly coincide give no direction to look along, so the old rotation stays.
  if (glm::length(to - from) > 1e-4f) t.lookAt(to);
  t.setLocalScale({0.03f, 0.03f, glm::length(to - from)});
}

} // namespace dr::game
