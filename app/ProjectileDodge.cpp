#include "app/ProjectileDodge.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/RocketDestroy.h"
#include "game/combat/heliMissileScript.h"

#include <algorithm>

namespace dr::app {

namespace {

constexpr float kBikeHalfLength = 0.75f;
// Half the bike with its rider, and room for error; half the projectile's width comes on top.
constexpr float kClearance = 0.4f;
constexpr float kReachBack = 1.0f; // along the road, either side of the meeting point

// Units per second along its own forward axis, or 0 when it stands still.
float flightSpeed(const SceneObject& o) {
  if (o.get<game::RocketDestroy>())
    return game::shared::RocketDestroy::hit ? 0.0f : game::RocketDestroy::kSpeed;
  if (const auto* missile = o.get<game::heliMissileScript>()) return missile->bombHit ? 0.0f : missile->speed;
  return 0.0f;
}

} // namespace

bool isFlyingProjectile(const SceneObject& o) {
  return o.get<game::RocketDestroy>() || o.get<game::heliMissileScript>();
}

int addProjectileThreats(Engine& engine, const SceneObject& bike, std::vector<Obstacle>& out) {
  const Vec3 b = bike.transform().position();
  const RigidBody* body = bike.get<RigidBody>();
  const float bikeSpeed = body ? std::max(0.0f, body->velocity().z) : 0.0f;
  int flying = 0;
  for (SceneObject* o : engine.findAllWithTag("rocket")) {
    if (!o->activeInHierarchy() || !isFlyingProjectile(*o)) continue;
    ++flying;
    const Vec3 p = o->transform().position();
    const Vec3 v = o->transform().forward() * flightSpeed(*o);
    const float gap = p.z - (b.z + kBikeHalfLength);
    const float closing = bikeSpeed - v.z;
    if (gap < -2.0f * kBikeHalfLength || closing <= 0.1f) continue; // behind, or never meets
    const float t = std::max(0.0f, gap / closing);
    const BoxCollider* box = o->get<BoxCollider>();
    const float halfWidth = kClearance + (box ? 0.5f * box->size().x : 0.2f);
    out.push_back({p.x + v.x * t, bikeSpeed * t + kBikeHalfLength, halfWidth, kReachBack, false, 1.0f});
  }
  return flying;
}

} // namespace dr::app
