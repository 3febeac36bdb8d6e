/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks. `report` gathers the pairs
 * touching now, compares them with `touching_` from the last step, queues an event for each pair
 * in either set, and drains the queue; `end` raises the exits of a single departing collider. Both
 * share `queue_` and `delivering_`, so events raised inside a callback join the running delivery
 * instead of starting a nested one. Pairs are keyed by collider id, lower first, which fixes both
 * the event order and which side is `a`.
 */
#include "engine/physics/ContactEvents.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace dr {

using bullet::fromBt;

namespace {

// Manifold points this close count as touching; Bullet keeps points a little beyond contact.
constexpr float kTouchDistance = 0.01f;

// `stage` indexes the tables, so their order must match Enter, Stay, Exit in
// `ContactEvents::Stage`.
ContactDispatch::Phase phaseOf(bool trigger, int stage) {
  using P = ContactDispatch::Phase;
  static constexpr P collision[] = {P::CollisionEnter, P::CollisionStay, P::CollisionExit};
  static constexpr P triggerPhases[] = {P::TriggerEnter, P::TriggerStay, P::TriggerExit};
  return trigger ? triggerPhases[stage] : collision[stage];
}

void deliverTo(SceneObject& o, ContactDispatch::Phase phase, const Contact& contact) {
  if (o.destroyed()) return;
  // A callback may add components to the object; those wait for the next event.
  std::vector<Component*> targets;
  targets.reserve(o.components().size());
  for (const auto& c : o.components()) targets.push_back(c.get());
  for (Component* c : targets) ContactDispatch::deliver(*c, phase, contact);
}

} // namespace

ContactEvents::Event ContactEvents::eventFor(const PairRecord& r, Stage stage, bool ending) {
  Event e;
  e.phase = phaseOf(r.trigger, static_cast<int>(stage));
  e.a = r.a->collider;
  e.b = r.b->collider;
  e.aBody = e.a->attachedBody() ? &e.a->attachedBody()->object() : nullptr;
  e.bBody = e.b->attachedBody() ? &e.b->attachedBody()->object() : nullptr;
  e.point = r.point;
  e.normalTowardsA = r.normalTowardsA;
  e.velocityOfA = r.velocityOfA;
  e.ending = ending;
  return e;
}

void ContactEvents::end(const ColliderSlot& s, bool announce) {
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->second.a == &s || it->second.b == &s) {
      // The event is built before the erase because it copies its values out of the record.
      if (announce) queue_.push_back(eventFor(it->second, Stage::Exit, true));
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
  if (announce && !delivering_) deliverQueue();
}

void ContactEvents::report() {
  std::map<PairKey, PairRecord> now = collectTouching();
  for (const auto& [key, r] : now)
    queue_.push_back(eventFor(r, touching_.count(key) ? Stage::Stay : Stage::Enter, false));
  for (const auto& [key, r] : touching_)
    if (!now.count(key)) queue_.push_back(eventFor(r, Stage::Exit, true));
  // The new set is stored before delivery, so a callback that disables a collider reaches `end`
  // with this step's pairs in `touching_`.
  touching_ = std::move(now);
  deliverQueue();
}

void ContactEvents::deliverQueue() {
  if (delivering_) return;
  delivering_ = true;
  // Index loop: callbacks may raise more events (a collider disabled on contact).
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    // Copied, because a callback that queues more events can reallocate `queue_`.
    const Event e = queue_[i];
    // An earlier callback may have taken a collider out of the world; its pending enter and stay
    // events are dropped, but exits still go out.
    if (!e.ending && (!e.a->inWorld() || !e.b->inWorld())) continue;
    SceneObject& aObject = e.a->object();
    SceneObject& bObject = e.b->object();
    const Contact forA{e.b,          &bObject, e.bBody ? e.bBody : &bObject, e.a, e.point, e.normalTowardsA,
                       e.velocityOfA};
    const Contact forB{e.a,           &aObject, e.aBody ? e.aBody : &aObject, e.b, e.point, -e.normalTowardsA,
                       -e.velocityOfA};
    deliverTo(aObject, e.phase, forA);
    if (e.aBody && e.aBody != &aObject) deliverTo(*e.aBody, e.phase, forA);
    deliverTo(bObject, e.phase, forB);
    if (e.bBody && e.bBody != &bObject) deliverTo(*e.bBody, e.phase, forB);
  }
  queue_.clear();
  delivering_ = false;
}

Vec3 ContactEvents::velocityAt(const btCollisionObject* o, Vec3 point) {
  const BodySlot* b = nullptr;
  if (o->getUserIndex() == kBodyObject) {
    b = static_cast<const BodySlot*>(o->getUserPointer());
  } else if (o->getUserIndex() == kColliderObject) {
    const RigidBody* owner = static_cast<const ColliderSlot*>(o->getUserPointer())->collider->attachedBody();
    b = owner ? owner->slot_ : nullptr;
  }
  if (!b) return Vec3(0.0f);
  // Linear velocity plus spin × arm: a spin of 2 rad/s about z and an arm of 1 m along x add 2 m/s
  // along y.
  return b->stepVelocity + glm::cross(b->stepSpin, point - b->stepCentre);
}

std::map<ContactEvents::PairKey, ContactEvents::PairRecord> ContactEvents::collectTouching() const {
  std::map<PairKey, PairRecord> now;
  const int count = dispatcher_.getNumManifolds();
  for (int m = 0; m < count; ++m) {
    const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    // A manifold can outlast a change of layers or body mode, so the filter is asked again before
    // its points count.
    if (manifold->getNumContacts() == 0 || !filter_.allows(o0, o1)) continue;
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& pt = manifold->getContactPoint(i);
      if (pt.getDistance() > kTouchDistance) continue;
      ColliderSlot* s0 = colliderAt(o0, pt.m_index0);
      ColliderSlot* s1 = colliderAt(o1, pt.m_index1);
      if (!s0 || !s1 || s0 == s1 || !filter_.partsTouch(*s0, *s1)) continue;
      // With ids 7 and 3 the pair is keyed (3, 7) and `a` is `s1`, so the normal and the velocity
      // change sign below.
      const bool flip = s1->id < s0->id;
      const PairKey key{std::min(s0->id, s1->id), std::max(s0->id, s1->id)};
      const float depth = -pt.getDistance();
      auto [it, fresh] = now.try_emplace(key);
      PairRecord& r = it->second;
      // Depth can be negative, down to -0.01 for points slightly apart, so a fresh record takes
      // its first point without comparing it against the default depth of 0.
      if (!fresh && depth <= r.depth) continue;
      const btVector3 mid = 0.5f * (pt.getPositionWorldOnA() + pt.getPositionWorldOnB());
      // Bullet's normal points from body 1 towards body 0.
      const Vec3 towards0 = fromBt(pt.m_normalWorldOnB);
      const Vec3 v0 = velocityAt(o0, fromBt(mid)) - velocityAt(o1, fromBt(mid));
      r.a = flip ? s1 : s0;
      r.b = flip ? s0 : s1;
      r.trigger = s0->trigger || s1->trigger;
      r.point = fromBt(mid);
      r.normalTowardsA = flip ? -towards0 : towards0;
      r.velocityOfA = flip ? -v0 : v0;
      r.depth = depth;
    }
  }
  return now;
}

} // namespace dr
