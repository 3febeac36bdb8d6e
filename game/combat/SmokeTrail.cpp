/*
 * Reuses a fixed ring of smoke puffs instead of making new ones in flight. onStart creates them
 * all inactive; onFrame drops the next one at the tail, then ages those that are active. The puffs
 * are separate world objects, so disabling has to hide them and destruction has to remove them
 * explicitly.
 */
#include "game/combat/SmokeTrail.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/Visuals.h"

#include <cmath>

namespace dr::game {

void SmokeTrail::onStart() {
  if (!isDrawn(engine())) return setEnabled(false);
  // One puff for each interval in a life and one over, so a puff has faded before its turn
  // returns: life 1 and interval 0.25 give 5.
  const int count = static_cast<int>(std::ceil(life / interval)) + 1;
  for (int i = 0; i < count; ++i) {
    // Loose in the world: a puff stays where it was dropped while the missile flies on.
    SceneObject& o = engine().createObject("trailPuff");
    addVisualParts(o, {{"sphere", "smoke", Vec3(0.0f), Vec3(0.0f), Vec3(1.0f)}});
    o.setActive(false);
    puffs_.push_back({&o, o.getInChildren<MeshRenderer>(true), life});
  }
}

void SmokeTrail::onFrame() {
  const float dt = engine().time().delta();
  sinceDrop_ += dt;
  // At most one puff drops per frame and the excess time is discarded. The empty test also keeps
  // the modulo below from dividing by zero.
  if (sinceDrop_ >= interval && !puffs_.empty()) {
    sinceDrop_ = 0.0f;
    Puff& p = puffs_[next_];
    next_ = (next_ + 1) % puffs_.size();
    p.age = 0.0f;
    p.object->transform().setPosition(transform().transformPoint(tail));
    p.object->setActive(true);
  }
  for (Puff& p : puffs_) {
    if (!p.object->activeSelf()) continue;
    p.age += dt;
    const float t = p.age / life;
    if (t >= 1.0f) {
      p.object->setActive(false);
      continue;
    }
    // Halfway through its life a 0.16 puff has scale 0.16 × 1.75 = 0.28 and tint.w 0.45 × 0.25 =
    // 0.1125.
    p.object->transform().setLocalScale(Vec3(puffSize * (1.0f + 1.5f * t)));
    p.object->transform().translate({0.0f, 0.4f * dt, 0.0f}, Space::World);
    if (p.renderer) p.renderer->tint.w = 0.45f * (1.0f - t) * (1.0f - t);
  }
}

void SmokeTrail::onDisable() {
  for (Puff& p : puffs_)
    if (p.object && !p.object->destroyed()) p.object->setActive(false);
}

void SmokeTrail::onDestroy() {
  for (Puff& p : puffs_)
    if (p.object && !p.object->destroyed()) engine().destroy(*p.object);
  puffs_.clear();
}

} // namespace dr::game
