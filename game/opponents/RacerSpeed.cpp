// The racer AI's speed: catching up from behind, matching the player's speed from ahead, the
// parked lock-step, the 170 / 130 rule, the resets after a crash and the fall-back behind a
// boosting player.
#include "game/opponents/RivalRacerAI.h"

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/RaceState.h"

#include <algorithm>

namespace dr::game {

// Runs last in onFrame, on the crash and death flags that readPlayer has just refreshed. Normal
// following and a player's crash each end in a return, so the rival's own crash and the fall-back
// behind a boost are reached when neither applies.
void RivalRacerAI::speedAndCrashState() {
  const bool boosting = shared::heavyBikeTurns::boostbool;
  RigidBody* rb = body();
  if (raceRunning() && death && !itselfCrashed && !boosting && wheel_r)
    wheel_r->motorTorque = kDeadPlayerTorque;
  // isCrashed is a one-shot that RivalCrashBase::attacked hands over. The body and the target
  // xPosition get the same x, so easing has no gap to pull the rival out of that lane.
  if (rules_.knockOutLane && isCrashed) {
    isCrashed = false;
    moveTo({extendedxPosition, 0.2f, transform().position().z});
    xPosition = extendedxPosition;
  }
  if (raceRunning() || crash) {
    if (!crash && !death && !itselfCrashed && !boosting) {
      if (rules_.hasFollowSwitch && !FollowPlayer) {
        // Parked: in lock-step with the player wherever it stands.
        if (wheel_r) wheel_r->motorTorque = playerTorque();
        if (rb && player)
          if (const RigidBody* playerBody = player->get<RigidBody>()) rb->setVelocity(playerBody->velocity());
        return;
      }
      // Re-armed on each frame of normal following, so that the next crash can schedule one reset.
      resetOnce = true;
      if (wheel_r) wheel_r->brakeTorque = 0.0f;
      const float z = transform().position().z;
      const float pz = playerPosition().z;
      // Between the margin and the player's z neither branch changes the torque: with a margin of
      // 5 and the player at 100, a rival at 97 just rolls on.
      if (z < pz - rules_.catchUpMargin) {
        speed_up();
        const float speed = rb ? glm::length(rb->velocity()) : 0.0f;
        // Moving clears a positive count but keeps a negative one. From the grace value of -3 a
        // rival must therefore be slow for 4 s in total before it reaches 1.
        stuckSeconds =
            speed < kStuckSpeed ? stuckSeconds + engine().time().delta() : std::min(stuckSeconds, 0.0f);
        if (stuckSeconds >= kStuckSeconds) {
          // Back on the road behind the player, already at the player's pace.
          resetPos();
          if (rb && player)
            if (const RigidBody* playerBody = player->get<RigidBody>())
              rb->setVelocity(playerBody->velocity());
          if (wheel_r) wheel_r->motorTorque = playerTorque();
          stuckSeconds = -kStuckGraceSeconds;
        }
      } else {
        stuckSeconds = std::min(stuckSeconds, 0.0f);
        if (z > pz) adopt_player_speed();
      }
      // The position is read again because the branches above may have moved the rival. With the
      // player at 1000, a rival at 1171 goes back to 1130, which leaves it 40 units before the
      // rule applies again.
      if (rules_.hasFollowSwitch && pz - transform().position().z < -kFarAhead) {
        const Vec3 at = transform().position();
        moveTo({at.x, at.y, pz + kBackAhead});
        if (wheel_r) wheel_r->motorTorque = kBackAheadTorque;
      }
      return;
    }
    if (crash && !death) {
      // crash stays set over many frames; without this latch each of them would schedule another
      // reset.
      if (resetOnce) {
        resetOnce = false;
        callAfter("resetPosition", rules_.playerCrashResetDelay, [this] { resetPosition(); });
      }
      return;
    }
  }
  if (itselfCrashed) {
    if (wheel_r) wheel_r->motorTorque = 0.0f;
    if (rules_.ownCrashResets && resetOnce) {
      resetOnce = false;
      const float delay = levelID == 6 ? rules_.level6OwnCrashResetDelay : rules_.ownCrashResetDelay;
      callAfter("resetPosition", delay, [this] { resetPosition(); });
    }
  } else if (boosting && wheel_r && wheel_r->motorTorque > 15.0f && own_vel_magnitude > 0.0f) {
    // The player boosts away: the rival drops back.
    wheel_r->motorTorque -= 2.0f;
    own_vel_magnitude -= 0.5f;
    if (rb) rb->setVelocity(ownDirection() * own_vel_magnitude);
    if (rules_.boostX.from != LaneX::From::Unchanged) xPosition = laneX(rules_.boostX);
  }
}

void RivalRacerAI::speed_up() {
  if (!wheel_r) return;
  wheel_r->motorTorque = std::min(wheel_r->motorTorque + rules_.catchUpStep, kTorqueCeiling);
}

void RivalRacerAI::adopt_player_speed() {
  RigidBody* rb = body();
  player_vel_magnitude = playerSpeed();
  own_vel_magnitude = rb ? glm::length(rb->velocity()) : 0.0f;
  // Once latched, flag keeps the rival on this branch even when it is faster again, so the
  // stepwise braking below is not repeated.
  if (own_vel_magnitude <= player_vel_magnitude || flag) {
    flag = true;
    const Vec3 at = transform().position();
    const float pz = playerPosition().z;
    if (at.z - pz < rules_.snapLead) {
      // Level: side by side, a shade faster so that it stays there.
      const Vec3 direction = ownDirection();
      moveTo({at.x, at.y, pz});
      if (rb) rb->setVelocity(direction * player_vel_magnitude * rules_.paceFactor);
    } else {
      if (wheel_r) wheel_r->motorTorque = playerTorque();
      // With a factor of 0.75 and the player at 12, the rival runs at 9, so its lead shrinks until
      // the snap above takes over.
      if (rb) rb->setVelocity(ownDirection() * player_vel_magnitude * player_patchup_speed);
    }
  } else if (wheel_r && wheel_r->motorTorque > 0.0f &&
             (!rules_.brakeNeedsSpeed || own_vel_magnitude > 0.0f)) {
    // The first approach only: brake in steps.
    wheel_r->motorTorque -= rules_.brakeTorqueStep;
    own_vel_magnitude -= rules_.brakeSpeedStep;
    if (rb) rb->setVelocity(ownDirection() * own_vel_magnitude);
  }
  lateralFollowing();
  groundClamp();
}

} // namespace dr::game
