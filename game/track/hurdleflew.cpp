#include "game/track/hurdleflew.h"

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"

namespace dr::game {

void hurdleflew::inspect(Inspector& in) {
  DR_FIELD(in, flew);
  DR_OPERATION(in, disable);
}

void hurdleflew::onCollisionEnter(const Contact& contact) {
  if (flew || !contact.otherBody) return;
  const std::string& tag = contact.otherBody->tag();
  if (tag != "Player" && tag != "PlayerAttack") return;
  flew = true;
  RigidBody* body = object().get<RigidBody>();
  if (!body) body = &object().add<RigidBody>();
  body->setKinematic(false);
  body->setFrozen(Freeze::None);
  body->setVelocity({0.0f, 0.0f, kLaunch});
  body->applyForce({0.0f, 0.0f, kLaunch});
  callAfter("disable", kGoneAfter, [this] { disable(); });
}

void hurdleflew::disable() { object().setActive(false); }

} // namespace dr::game
