#pragma once
// Internal to engine/physics: the contact events of one world. After each step `report` reads
// which pairs of colliders touch from Bullet's manifolds, compares them with the step before and
// raises collision or trigger enter, stay and exit, one per pair per phase, for the components of
// each collider's object and of its rigid body's object. A step's events go out in pair order
// (by the colliders' registration ids), enters and stays before exits; on each pair, the side
// registered first hears first, its object before its body's.
//
// What a receiver learns: the point is a world position (m) midway across the deepest touching
// manifold point; the normal is unit length, from the other collider towards its own; the
// relative velocity (m/s) is its side's point velocity minus the other's, as they went into the step.
//
// The world owns the dispatcher and the filter this reads, and the ColliderSlots the pairs point
// at; it calls `end` for a slot before freeing it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

class btCollisionDispatcher;
class btCollisionObject;

namespace dr {

class Collider;
class CollisionFilter;
class SceneObject;
struct ColliderSlot;

class ContactEvents {
public:
  ContactEvents(const btCollisionDispatcher& dispatcher, const CollisionFilter& filter)
      : dispatcher_(dispatcher), filter_(filter) {}

  // After a step: raises that step's events and delivers them.
  void report();
  // A collider leaving the world: ends its contacts, with exit events when `announce`, delivered
  // at once unless a delivery is under way (then they follow the events already due). Without
  // `announce` they are forgotten quietly, for destructors and scene unloads.
  void end(const ColliderSlot& s, bool announce);

private:
  enum class Stage { Enter, Stay, Exit };

  struct PairKey {
    std::uint64_t lo = 0;
    std::uint64_t hi = 0;
    auto operator<=>(const PairKey&) const = default;
  };

  // One touching pair of colliders, `a` the one registered first.
  struct PairRecord {
    ColliderSlot* a = nullptr;
    ColliderSlot* b = nullptr;
    bool trigger = false;
    Vec3 point{0.0f};
    Vec3 normalTowardsA{0.0f};
    Vec3 velocityOfA{0.0f}; // relative to b
    float depth = 0.0f;
  };

  // What one event tells both sides, captured when it is raised.
  struct Event {
    ContactDispatch::Phase phase = ContactDispatch::Phase::CollisionEnter;
    Collider* a = nullptr;
    Collider* b = nullptr;
    SceneObject* aBody = nullptr;
    SceneObject* bBody = nullptr;
    Vec3 point{0.0f};
    Vec3 normalTowardsA{0.0f};
    Vec3 velocityOfA{0.0f};
    bool ending = false; // raised by a collider leaving: delivered even though it is gone
  };

  static Event eventFor(const PairRecord& r, Stage stage, bool ending);
  static Vec3 velocityAt(const btCollisionObject* o, Vec3 point);
  std::map<PairKey, PairRecord> collectTouching() const;
  void deliverQueue();

  const btCollisionDispatcher& dispatcher_;
  const CollisionFilter& filter_;
  std::map<PairKey, PairRecord> touching_;
  std::vector<Event> queue_;
  bool delivering_ = false;
};

} // namespace dr
