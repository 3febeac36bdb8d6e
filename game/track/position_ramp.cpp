/*
 * Compares the ramp's position with the bike's each frame, and inside the window picks a side
 * target and raises the bike's flyover flags. Steering then goes on by itself, even once the bike
 * has left the window, until the bike's x is within 0.0001 of `target`.
 */
#include "game/track/position_ramp.h"

#include "engine/core/Engine.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/tiltControl.h"

#include <algorithm>
#include <cmath>

namespace dr::game {

void position_ramp::inspect(Inspector& in) {
  DR_FIELD(in, leftTarget);
  DR_FIELD(in, rightTarget);
  DR_FIELD(in, target);
  DR_FIELD(in, steering);
  DR_FIELD(in, flyovers);
}

void position_ramp::onStart() {
  player = engine().findWithTag("Player");
  const float x = transform().position().x;
  // A target outside the lane could never be reached, and the bike would stay held; keep it inside.
  leftTarget = std::clamp(x - kAside, tiltControl::kMinX, tiltControl::kMaxX);
  rightTarget = std::clamp(x + kAside, tiltControl::kMinX, tiltControl::kMaxX);
}

void position_ramp::onFrame() {
  if (!player) return;
  const Vec3 own = transform().position();
  const Vec3 bike = player->transform().position();
  const float dz = own.z - bike.z;
  if (dz <= kBehindOff) {
    object().setActive(false);
    return;
  }
  if (dz >= kPastLimit && dz <= kAheadLimit) {
    // The window's edges are inclusive; positions are floats, so allow for their rounding.
    constexpr float kSlack = 1e-4f;
    // Positive means the bike is at lower x: ramp at 2.00 and bike at 1.80 give 0.20, so it is
    // steered to 1.85. There the offset is 0.15, outside the band, so the flyover is not started
    // again.
    const float dx = own.x - bike.x;
    if (dx >= kOffsetNear - kSlack && dx <= kOffsetFar + kSlack)
      startFlyover(leftTarget);
    else if (dx >= -kOffsetFar - kSlack && dx <= -kOffsetNear + kSlack)
      startFlyover(rightTarget);
  }
  if (!steering) return;
  tiltControl* steer = player->get<tiltControl>();
  if (steer) steer->z_position = target;
  if (!steer || std::fabs(player->transform().position().x - target) < 1e-4f) steering = false;
}

void position_ramp::startFlyover(float to) {
  if (heavyBikeTurns* b = player->get<heavyBikeTurns>()) b->rampControl = b->flyoverStart = true;
  target = to;
  steering = true;
  ++flyovers;
}

} // namespace dr::game
