/*
 * Turns the player's sideways offset into one of three flags on the racer AI, clearing the other
 * two, and points the melee to the matching side. onStart looks up the AI and the rider's melee
 * once, and onFrame then relies on them. Without the player's transform or the AI a frame changes
 * nothing; without a melee the flags are still set.
 */
#include "game/opponents/PlayerSideDetector.h"

#include "engine/core/SceneObject.h"
#include "game/core/RacePorts.h"
#include "game/opponents/RivalRacerAI.h"

namespace dr::game {

namespace {

constexpr float kDropBack = 5.0f;
constexpr float kLeftEdge = 0.95f;
constexpr float kRightEdge = 4.75f;

} // namespace

void PlayerSideDetector::inspectShared(Inspector& in) {
  DR_FIELD(in, leftBike);
  DR_FIELD(in, childName);
}

void PlayerSideDetector::onStart() {
  script1 = object().get<RivalRacerAI>();
  childName = "opponentFatguy";
  // The tall rider's model carries its own name.
  if (!object().child(childName) && object().child("opponentTallguys")) childName = "opponentTallguys";
  SceneObject* rider = object().child(childName);
  melee_ = rider ? rider->get<RivalMelee>() : nullptr;
}

void PlayerSideDetector::onFrame() {
  if (!otherTransform || !script1) return;
  // Measured in the rival's own space, so a turned rival still tells its left from its right.
  const float lx = transform().inverseTransformPoint(otherTransform->position()).x;
  const bool onLeft = inclusive_ ? lx <= -reach_ : lx < -reach_;
  const bool onRight = inclusive_ ? lx >= reach_ : lx > reach_;
  RivalMelee* m = melee_;
  if (onLeft) {
    if (narrowRoad_ && leftBike && script1->FollowPlayer) dropBack(kLeftEdge);
    script1->playerLeftSide = true;
    script1->playerRightSide = script1->playerAhead = false;
    if (m) m->setLeft(false);
  } else if (onRight) {
    if (narrowRoad_ && !leftBike && script1->FollowPlayer) dropBack(kRightEdge);
    script1->playerRightSide = true;
    script1->playerLeftSide = script1->playerAhead = false;
    if (m) m->setLeft(true);
  } else {
    // In line, the melee keeps the side it was last given.
    script1->playerAhead = true;
    script1->playerLeftSide = script1->playerRightSide = false;
  }
}

void PlayerSideDetector::dropBack(float edgeX) {
  Vec3 at = transform().position();
  at.z -= kDropBack;
  at.x = edgeX;
  transform().setPosition(at);
}

} // namespace dr::game
