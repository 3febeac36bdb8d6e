/*
 * Chains the showcase by timers: onStart launches pullAway, which schedules driftBike, which
 * schedules smokeoff.
 */
#include "game/menu/playerStartAnimation.h"

#include "engine/anim/ClipPlayer.h"
#include "game/menu/Shown.h"

namespace dr::game {

void playerStartAnimation::inspect(Inspector& in) {
  DR_FIELD(in, accelerate);
  DR_FIELD(in, drift);
  DR_OPERATION(in, driftBike);
  DR_OPERATION(in, smokeoff);
}

void playerStartAnimation::onStart() {
  if (anim)
    if (ClipState* s = anim->state(accelerate)) s->speed = kAccelerateSpeed;
  startRoutine(pullAway());
}

Routine playerStartAnimation::pullAway() {
  co_await WaitGameSeconds{kStartDelay};
  if (anim) anim->play(accelerate);
  // Scheduled before the nitro wait, so both delays count from the pull-away: nitro at 2 + 0.75 =
  // 2.75 s, drift at 2 + 2.75 = 4.75 s.
  callAfter("driftBike", kDriftDelay, [this] { driftBike(); });
  co_await WaitGameSeconds{kNitroDelay};
  show(nitro, true);
}

void playerStartAnimation::driftBike() {
  if (anim) anim->play(drift);
  show(smoke, true);
  callAfter("smokeoff", kSmokeSeconds, [this] { smokeoff(); });
}

void playerStartAnimation::smokeoff() {
  show(smoke, false);
  show(skid, false);
}

} // namespace dr::game
