/*
 * A burst is a clock, age, and a set of child spheres whose place, size and alpha are worked out
 * from it anew each frame. play resets the clock, builds the spheres if needed and shows the first
 * moment; onFrame advances it until duration, where stop hides everything. The smoke drift is
 * picked at random once per burst.
 */
#include "game/combat/BlastEffect.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/CombatEffects.h"
#include "game/content/Visuals.h"

#include <algorithm>

namespace dr::game {

void BlastEffect::inspect(Inspector& in) {
  DR_FIELD(in, size);
  DR_FIELD(in, duration);
  DR_FIELD(in, age);
  DR_FIELD(in, playing);
  DR_FIELD(in, bursts);
  DR_OPERATION(in, play);
  DR_OPERATION(in, stop);
}

void BlastEffect::play() {
  playing = true;
  age = 0.0f;
  ++bursts;
  // Must come before the drift loop, which needs the puffs to exist.
  if (!built_) buildLooks();
  Random& random = engine().cosmeticRandom();
  for (Part& p : smoke_)
    p.drift = {random.range(-0.6f, 0.6f), random.range(0.8f, 1.6f), random.range(-0.6f, 0.6f)};
  showParts(true);
  pose();
  if (!sound.empty()) playEffect(engine(), &object(), sound);
  if (!debris.empty() && engine().prefabs().has(debris))
    for (int i = 0; i < debrisCount; ++i)
      engine().instantiate(debris, transform().position() + Vec3(0.0f, 0.5f * size, 0.0f),
                           identityRotation());
}

void BlastEffect::onEnable() {
  if (playOnEnable) play();
}

void BlastEffect::stop() {
  playing = false;
  showParts(false);
}

void BlastEffect::onFrame() {
  if (!playing) return;
  age += engine().time().delta();
  if (age >= duration) return stop();
  pose();
}

void BlastEffect::buildLooks() {
  // Set before the drawing check, so a headless run tries once and leaves the parts empty;
  // showParts and pose skip empty parts.
  built_ = true;
  if (!isDrawn(engine())) return;
  auto part = [this](const char* name, const char* material) {
    Part p;
    p.object = &engine().createObject(name, &object());
    addVisualParts(*p.object, {{"sphere", material, Vec3(0.0f), Vec3(0.0f), Vec3(1.0f)}});
    p.renderer = p.object->getInChildren<MeshRenderer>(true);
    p.object->setActive(false);
    return p;
  };
  flash_ = part("flash", "blastFlash");
  fire_ = part("fireball", "blastFire");
  for (int i = 0; i < kPuffs; ++i) smoke_.push_back(part("smoke", i % 2 ? "smokeDark" : "smoke"));
}

void BlastEffect::showParts(bool on) {
  for (Part* p : {&flash_, &fire_})
    if (p->object) p->object->setActive(on);
  for (Part& p : smoke_)
    if (p.object) p.object->setActive(on);
}

void BlastEffect::pose() {
  auto set = [](Part& p, Vec3 at, float scale, float alpha) {
    if (!p.object) return;
    // A scale of 0 is how a finished flash or fireball is hidden while the smoke goes on.
    p.object->setActive(scale > 0.0f && alpha > 0.0f);
    p.object->transform().setLocalPosition(at);
    p.object->transform().setLocalScale(Vec3(scale));
    if (p.renderer) p.renderer->tint.w = std::clamp(alpha, 0.0f, 1.0f);
  };
  // With size 1.5, at 0.15 s f is 0.5, so the flash has scale 1.5 and alpha 0.5.
  const float f = age / kFlashSeconds;
  set(flash_, Vec3(0.0f, 0.3f * size, 0.0f), f < 1.0f ? size * (0.6f + 0.8f * f) : 0.0f, 1.0f - f);
  const float g = age / kFireSeconds;
  set(fire_, Vec3(0.0f, 0.4f * size, 0.0f), g < 1.0f ? size * (0.4f + 0.6f * g) : 0.0f, 1.0f - g * g);
  const float s = age / duration;
  for (std::size_t i = 0; i < smoke_.size(); ++i) {
    // Each puff starts to drift 0.08 s after the one before, the fourth at 0.24 s, but they grow
    // and fade together.
    const float lag = 0.08f * static_cast<float>(i);
    const float t = std::max(0.0f, age - lag);
    set(smoke_[i], Vec3(0.0f, 0.5f * size, 0.0f) + smoke_[i].drift * t, size * (0.5f + 1.2f * s),
        0.75f * (1.0f - s));
  }
}

} // namespace dr::game
