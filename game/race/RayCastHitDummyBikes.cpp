#include "game/race/RayCastHitDummyBikes.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/IntroEntries.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/PhysicsLayers.h"
#include "game/race/CutSceneManager.h"

namespace dr::game {

namespace {
// The ray starts this far above the dummy's base, so a base resting on the road still sees it.
constexpr float kRayLift = 0.02f;
} // namespace

void RayCastHitDummyBikes::inspect(Inspector& in) { DR_FIELD(in, height); }

void RayCastHitDummyBikes::onFrame() {
  CutSceneManager* intro = CutSceneManager::find(engine());
  height = intros::landingRayLength(intro ? intro->levelNo : 1);
  const ConstAndVarClass* flags = ConstAndVarClass::find(engine());
  if (flags && flags->cutSceneFinish) return;
  const PhysicsWorld* world = engine().services().physics;
  if (!world || !intro) return;
  const Vec3 origin = transform().position() + Vec3(0.0f, kRayLift, 0.0f);
  // The dummy's own collider is on a layer the ray skips.
  const auto hit = world->raycast(origin, {0.0f, -1.0f, 0.0f}, height + kRayLift,
                                  kAllLayers & ~layerBit(layers::IntroDummy), TriggerHits::Ignore);
  if (hit && hit->object && hit->object->tag() == "Road") intro->finishIntro();
}

} // namespace dr::game
