#include "game/race/RiderLookup.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "game/menu/bikeSelection.h"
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
    if (name.find("playerFatguy") != std::string::npos || name.find("fatguy") != std::string::npos) return 0;
    if (name.find("Player") != std::string::npos || name.find("tallguy") != std::string::npos) return 1;
  }
  return bikeSelection::bikeCount == 2 ? 0 : 1;
}

RigidBody* rootBody(SceneObject* object) {
  return object ? object->transform().root().object().get<RigidBody>() : nullptr;
}

bool riderIsDead(int bikeNo) {
  return bikeNo == 1 ? heavyBikeTurnControls::isdead : turnLevelcontrols::isdead;
}

bool riderLevelClear(int bikeNo) {
  return bikeNo == 1 ? heavyBikeTurnControls::levelClear : turnLevelcontrols::levelClear;
}

bool riderCrashed(SceneObject* rider) {
  if (!rider) return false;
  if (auto* heavy = rider->get<heavyBikeTurnControls>()) return heavy->crash;
  if (auto* harley = rider->get<turnLevelcontrols>()) return harley->crash;
  return false;
}

void releaseSteeringButtons() {
  // RightLeftBtnControls (steering) brings leftClick / rightClick; until then there is nothing held.
}

void restartRider(SceneObject* /*rider*/) {
  // The rider controllers' RevivalStart / revivalStart come with the rider; until then the bike's
  // own revival start is the whole restart.
}

} // namespace dr::game
