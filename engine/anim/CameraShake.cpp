/*
 * Enabling records the rest position, each frame offsets the object from it at random, and
 * disabling restores it; a shake that runs out disables itself.
 */
#include "engine/anim/CameraShake.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace dr {

void CameraShake::inspect(Inspector& in) {
  in.field("amount", &amount);
  in.field("duration", &duration);
  in.field("remaining", &remaining_);
}

void CameraShake::shake(float units, float seconds) {
  amount = units;
  duration = seconds;
  // Restarting through a disable puts the object back first, so onEnable doesn't take a shaken
  // position for the rest.
  if (enabled()) setEnabled(false);
  setEnabled(true);
}

void CameraShake::onEnable() {
  rest_ = transform().localPosition();
  length_ = std::max(0.0f, duration);
  remaining_ = length_;
}

void CameraShake::onDisable() {
  if (length_ > 0.0f) transform().setLocalPosition(rest_);
  remaining_ = 0.0f;
  length_ = 0.0f;
}

void CameraShake::onFrame() {
  const float dt = engine().time().delta();
  if (dt <= 0.0f) return; // paused: hold the current offset
  remaining_ -= dt;
  if (remaining_ <= 0.0f) {
    setEnabled(false);
    return;
  }
  Random& random = engine().cosmeticRandom();
  const Vec3 offset{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
  // Halfway through a shake of 0.7 each axis stays within 0.35.
  const float strength = std::max(0.0f, amount) * (remaining_ / length_);
  transform().setLocalPosition(rest_ + offset * strength);
}

} // namespace dr
