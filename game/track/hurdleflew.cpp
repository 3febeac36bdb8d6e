/*
 * Turns the first qualifying collision into a launch and a delayed switch-off; `flew` is set
 * before both and nothing here clears it, so later contacts do nothing.
 */
#include "game/track/hurdleflew.h"

#include "engine/core/Engine.h"
#include "game/track/FlyOff.h"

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
  flyOff(object(), kLaunch);
  callAfter("disable", kGoneAfter, [this] { disable(); });
}

void hurdleflew::disable() { object().setActive(false); }

} // namespace dr::game
