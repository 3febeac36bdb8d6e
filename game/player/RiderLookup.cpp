/*
 * Finds the player's bike, rider and rigid body by climbing to the root of a scene object's tree,
 * and reads rider state either from class-level fields chosen by bike number or from the
 * controller component on the rider. The lookups that take an object pointer accept null and
 * answer null, false or a fallback number, so their results can be chained. Nothing is cached
 * here.
 */
#include "game/player/RiderLookup.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "game/core/RaceState.h"
#include "game/player/RightLeftBtnControls.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/turnLevelcontrols.h"

namespace dr::game {

heavyBikeTurns* bikeOf(SceneObject* bikeOrRider) {
  if (!bikeOrRider) return nullptr;
  return bikeOrRider->transform().root().object().get<heavyBikeTurns>();
}

SceneObject* activeRiderOf(SceneObject* bike) {
  heavyBikeTurns* b = bikeOf(bike);
  return b ? b->player : nullptr;
}

int riderBikeNumber(const SceneObject* rider) {
  if (rider) {
    const std::string& name = rider->name();
    // This test must come first: a name such as "Player_fatguy" also contains "Player" and would
    // otherwise return 1.
    if (name.find("playerFatguy") != std::string::npos || name.find("fatguy") != std::string::npos) return 0;
    if (name.find("Player") != std::string::npos || name.find("tallguy") != std::string::npos) return 1;
  }
  return shared::bikeSelection::bikeCount == 2 ? 0 : 1;
}

RigidBody* rootBody(SceneObject* object) {
  return object ? object->transform().root().object().get<RigidBody>() : nullptr;
}

bool riderIsDead(int bikeNo) {
  // A number other than 1 reads the Harley's field.
  return bikeNo == 1 ? shared::heavyBikeTurnControls::isdead : shared::turnLevelcontrols::isdead;
}

bool riderLevelClear(int bikeNo) {
  return bikeNo == 1 ? shared::heavyBikeTurnControls::levelClear : shared::turnLevelcontrols::levelClear;
}

bool riderCrashed(SceneObject* rider) {
  if (!rider) return false;
  // The heavy bike's controller wins if a rider carries both.
  if (auto* heavy = rider->get<heavyBikeTurnControls>()) return heavy->crash;
  if (auto* harley = rider->get<turnLevelcontrols>()) return harley->crash;
  return false;
}

void releaseSteeringButtons(Engine& engine) {
  if (RightLeftBtnControls* buttons = RightLeftBtnControls::Instance(engine)) {
    buttons->leftClick = false;
    buttons->rightClick = false;
  }
}

void restartRider(SceneObject* rider) {
  if (!rider) return;
  const std::string& name = rider->name();
  const bool harley = name.find("Fatguy") != std::string::npos || name.find("fatguy") != std::string::npos;
  if (harley) {
    if (auto* r = rider->get<turnLevelcontrols>()) r->revivalStart();
  } else if (auto* r = rider->get<heavyBikeTurnControls>()) {
    r->RevivalStart();
  }
}

} // namespace dr::game
