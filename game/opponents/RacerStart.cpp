// The racer AI's set-up and entry, the order of its frame, its physics step and the helpers the
// other parts share.
#include "game/opponents/RivalRacerAI.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/turnLevelcontrols.h"

#include <algorithm>

namespace dr::game {

void RivalRacerAI::inspectShared(Inspector& in) {
  DR_FIELD(in, attackedThroughGun);
  DR_FIELD(in, own_vel_magnitude);
  DR_FIELD(in, player_vel_magnitude);
  DR_FIELD(in, flag);
  DR_FIELD(in, player_patchup_speed);
  DR_FIELD(in, crash);
  DR_FIELD(in, skipClick);
  DR_FIELD(in, itselfCrashed);
  DR_FIELD(in, death);
  DR_FIELD(in, xPosition);
  DR_FIELD(in, xOnce);
  DR_FIELD(in, avoidCar);
  DR_FIELD(in, FollowPlayer);
  DR_FIELD(in, isCrashed);
  DR_FIELD(in, layerMask);
  DR_FIELD(in, resetOnce);
  DR_FIELD(in, dist);
  DR_FIELD(in, bikeCostume);
  DR_FIELD(in, bikerCostume);
  DR_FIELD(in, playerLeftSide);
  DR_FIELD(in, playerRightSide);
  DR_FIELD(in, playerAhead);
  DR_FIELD(in, oppoBikeID);
  DR_FIELD(in, isleft);
  DR_FIELD(in, intendedxPosition);
  DR_FIELD(in, extendedxPosition);
  DR_FIELD(in, originlaXPosition);
  DR_FIELD(in, oppoBikeNo);
  DR_FIELD(in, playerBikeID);
  DR_FIELD(in, levelID);
  // Registers the address of the wheel's own torque rather than a copy, which is why it needs a
  // wheel.
  if (wheel_r) in.field("motorTorque", &wheel_r->motorTorque);
  DR_OPERATION(in, speed_up);
  DR_OPERATION(in, adopt_player_speed);
  DR_OPERATION(in, resetPosition);
  DR_OPERATION(in, setPos);
  DR_OPERATION(in, resetXonce);
  DR_OPERATION(in, resetConstraints);
}

// --- Set-up ---

void RivalRacerAI::onStart() {
  const SettingsStore* store = engine().services().store;
  // Stays 0 without a settings store; speedAndCrashState compares it with 6 to pick the delay
  // after the rival's own crash.
  levelID = store ? store->getInt(keys::levels) : 0;
  playerAhead = playerLeftSide = playerRightSide = itselfCrashed = avoidCar = FollowPlayer = isCrashed =
      death = flag = skipClick = false;
  bikeCostume = bikerCostume = 0;
  xOnce = true;
  layerMask = kLayerMask;
  if (rules_.lateralControl) xPosition = laneX(rules_.startX);
  player = engine().findWithTag("Player");
  // References already set by the scene win; this and the similar checks below fill in just the
  // empty ones.
  if (!playerTransform && player) playerTransform = &player->transform();
  heavyBikeTurns* bikeScript = player ? player->get<heavyBikeTurns>() : nullptr;
  childPlayer = bikeScript && bikeScript->player ? &bikeScript->player->transform() : nullptr;
  if (!wheel_r_player && bikeScript) wheel_r_player = bikeScript->wheel_r;
  // The rider is told by its controller, not by its object's name.
  if (childPlayer) {
    if (!heavyPlayer) heavyPlayer = childPlayer->object().get<heavyBikeTurnControls>();
    if (!harleyPlayer) harleyPlayer = childPlayer->object().get<turnLevelcontrols>();
  }
  // With a rider present its controller decides; without one the shared bike count does, where 2
  // means Harley. The result selects which controller readPlayer and onPhysicsStep look at.
  const bool harley = childPlayer ? childPlayer->object().get<turnLevelcontrols>() != nullptr
                                  : shared::bikeSelection::bikeCount == 2;
  playerBikeID = harley ? 0 : 1;
  if (RigidBody* rb = body())
    if (com) rb->setCenterOfMass(com->localPosition());
  player_patchup_speed = rules_.patchupSpeed;
  if (rules_.looks == RacerRules::Looks::ByRootNameAtRandom)
    oppoBikeNo = object().name().find("heavybike endless") != std::string::npos ? 1 : 0;
  // The flags above must be cleared before this, since the routine sets FollowPlayer itself once
  // its delay is over.
  if (rules_.hasEntry) startRoutine(startFollow());
}

Routine RivalRacerAI::startFollow() {
  // Both positions are read after the wait, so the rival enters relative to where the player is by
  // then, not where it was at the start.
  co_await WaitGameSeconds{rules_.entryDelay};
  const Vec3 at = transform().position();
  const float pz = playerPosition().z;
  // Under this rule a nonzero isleft means waiting at parkedDz. With a follow switch, FollowPlayer
  // false then keeps the rival in lock-step until setFollowPlayer(true) releases it.
  if (rules_.parkedUnlessIsleft0 && isleft != 0) {
    FollowPlayer = false;
    moveTo({laneX(rules_.entryX), at.y, pz + rules_.parkedDz});
  } else {
    FollowPlayer = true;
    moveTo({laneX(rules_.entryX), at.y, pz + rules_.entryDz});
  }
}

// --- The frame ---

void RivalRacerAI::onFrame() {
  // RivalCrashBase::knockOut sets this flag together with extendedxPosition, and attacked clears
  // it. Until then the target is restored each frame, ahead of lane choice and easing.
  if (rules_.lateralControl && attackedThroughGun) xPosition = extendedxPosition;
  // Must come before speedAndCrashState, which would otherwise decide on the previous frame's
  // crash and death.
  readPlayer();
  // While avoidCar is set, neither the lane choice nor the easing here touches the rival's
  // sideways movement.
  if (rules_.lateralControl && !avoidCar) {
    if (playerAhead) laneChoice();
    ease();
  }
  groundClamp();
  obstacles();
  speedAndCrashState();
}

void RivalRacerAI::readPlayer() {
  // The crash flag comes from the rider's own controller and reads false without one; the death
  // flag is shared state and needs no controller.
  if (playerBikeID == 1) {
    crash = heavyPlayer && heavyPlayer->crash;
    death = shared::heavyBikeTurnControls::isdead;
  } else {
    crash = harleyPlayer && harleyPlayer->crash;
    death = shared::turnLevelcontrols::isdead;
  }
}

void RivalRacerAI::onPhysicsStep() {
  // The casts give both branches one common pointer type, which the conditional needs. They also
  // need the full controller classes, hence the two player headers.
  const RiderController* rider = playerBikeID == 1 ? static_cast<const RiderController*>(heavyPlayer)
                                                   : static_cast<const RiderController*>(harleyPlayer);
  skipClick = rider && rider->skipClicked;
  if (skipClick) {
    // Drops the delayed reset that speedAndCrashState scheduled under this same name, so that it
    // does not fire a second time after the immediate one.
    cancelCall("resetPosition");
    resetPosition();
  }
}

// --- RivalRacer ---

void RivalRacerAI::setFollowPlayer(bool follow) {
  // Without a follow switch the request is ignored and followsPlayer reports true, so a rival
  // parked by RivalCrashBase is moved back but goes on catching up.
  if (rules_.hasFollowSwitch) FollowPlayer = follow;
}

bool RivalRacerAI::followsPlayer() const { return !rules_.hasFollowSwitch || FollowPlayer; }

RivalStatus RivalRacerAI::status() const {
  RivalStatus s;
  s.member = std::string(className());
  if (const RigidBody* rb = body()) s.speed = glm::length(rb->velocity());
  s.motorTorque = wheel_r ? wheel_r->motorTorque : 0.0f;
  s.xPosition = xPosition;
  s.FollowPlayer = followsPlayer();
  s.itselfCrashed = itselfCrashed;
  s.bikeCostume = bikeCostume;
  s.bikerCostume = bikerCostume;
  return s;
}

// --- Helpers ---

float RivalRacerAI::laneX(const LaneX& from) const {
  // Unchanged leaves the switch and yields the rival's current x. speedAndCrashState tests for it
  // first, because storing that x would replace the target xPosition.
  switch (from.from) {
  case LaneX::From::Intended:
    return intendedxPosition;
  case LaneX::From::Extended:
    return extendedxPosition;
  case LaneX::From::Original:
    return originlaXPosition;
  case LaneX::From::Target:
    return xPosition;
  case LaneX::From::Fixed:
    return from.value;
  case LaneX::From::Unchanged:
    break;
  }
  return transform().position().x;
}

Vec3 RivalRacerAI::ownDirection() const {
  const RigidBody* rb = body();
  const Vec3 v = rb ? rb->velocity() : Vec3(0.0f);
  const float speed = glm::length(v);
  // The threshold avoids dividing by a speed near zero. A velocity of (0, 0, 12) gives (0, 0, 1);
  // a standing rival gives its facing, so callers can still set it moving.
  return speed > 1e-4f ? v / speed : transform().forward();
}

void RivalRacerAI::moveTo(Vec3 position) { transform().setPosition(position); }

Vec3 RivalRacerAI::playerPosition() const {
  // Without a player transform, distances are measured from the origin.
  return playerTransform ? playerTransform->position() : Vec3(0.0f);
}

float RivalRacerAI::playerSpeed() const {
  const RigidBody* rb = player ? player->get<RigidBody>() : nullptr;
  return rb ? glm::length(rb->velocity()) : 0.0f;
}

float RivalRacerAI::playerTorque() const { return wheel_r_player ? wheel_r_player->motorTorque : 0.0f; }

bool RivalRacerAI::raceRunning() const { return shared::handleArrow::start; }

bool RivalRacerAI::idle() const { return shared::endlessmodeGraphics::gameMode == GameMode::Idle; }

bool RivalRacerAI::soundOn() const {
  const SettingsStore* store = engine().services().store;
  // Sound is on unless the stored value is exactly 1, and also when there is no store.
  return !store || store->getInt(keys::SoundOff) != 1;
}

RigidBody* RivalRacerAI::body() const { return object().get<RigidBody>(); }

SceneObject* RivalRacerAI::model() const {
  // A model set by the scene comes first, then the two child names in this order; the result can
  // be null, which playOnModel checks.
  if (riderModel) return riderModel;
  if (SceneObject* fat = object().child("opponentFatguy")) return fat;
  return object().child("opponentTallguys");
}

void RivalRacerAI::playOnModel(const std::string& clip) {
  SceneObject* m = model();
  ClipPlayer* clips = m ? m->get<ClipPlayer>() : nullptr;
  // Checked before stopAll, so a missing clip leaves the current animation running.
  if (!clips || !clips->hasClip(clip)) return;
  clips->stopAll();
  clips->play(clip);
}

} // namespace dr::game
