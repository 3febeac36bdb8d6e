/*
 * Runs a timed burst over the object's child transforms. onCreate records their scales, play
 * resets the clock and shows the object, and onFrame moves the sparks until the time is up. A
 * negative age means idle.
 */
#include "game/track/ParticleBurst.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace dr::game {

void ParticleBurst::inspect(Inspector& in) {
  DR_FIELD(in, plays);
  DR_FIELD(in, age);
  DR_OPERATION(in, play);
}

void ParticleBurst::onCreate() {
  for (Transform* c : transform().children()) sizes_.push_back(c->localScale());
}

void ParticleBurst::play() {
  ++plays;
  age = 0.0f;
  object().setActive(true);
}

void ParticleBurst::onFrame() {
  if (age < 0.0f) return;
  age += engine().time().delta();
  if (age >= seconds) {
    age = -1.0f;
    object().setActive(false);
    return;
  }
  // Sparks fly out fast and slow down: the square root of the burst's share gone by.
  const float grow = std::sqrt(std::clamp(age / seconds, 0.0f, 1.0f));
  const auto& children = transform().children();
  for (std::size_t i = 0; i < children.size() && i < sizes_.size(); ++i) {
    const Vec3 dir = sizes_[i];
    children[i]->setLocalScale(dir * std::max(0.05f, 1.0f - grow * 0.8f));
    const Vec3 out = children[i]->localPosition();
    const float len = glm::length(out);
    // A child at the centre has no direction to normalise, so it stays there.
    if (len > 1e-4f) children[i]->setLocalPosition(out / len * (0.2f + 1.4f * grow));
  }
}

void playBurst(SceneObject* effect) {
  if (ParticleBurst* burst = effect ? effect->get<ParticleBurst>() : nullptr) burst->play();
}

} // namespace dr::game
