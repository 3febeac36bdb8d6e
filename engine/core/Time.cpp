#include "engine/core/Time.h"

namespace dr {

// A frame that falls far behind (a long scale-1 run at a tiny fixed step) must not spiral.
static constexpr double kMaxAccumulated = 1.0 / 3.0;
// Steps are floats (0.004f is not 0.004); this slack keeps 250 of them in one second.
static constexpr double kStepSlack = 1e-6;

void Time::beginFrame() {
  frameDelta_ = kFrameSeconds * scale_;
  gameTime_ += frameDelta_;
  realTime_ += kFrameSeconds;
  accumulator_ += frameDelta_;
  if (accumulator_ > kMaxAccumulated) accumulator_ = kMaxAccumulated;
  ++frameCount_;
}

bool Time::takePhysicsStep() {
  if (accumulator_ + kStepSlack < fixedStep_) {
    inPhysicsStep_ = false;
    return false;
  }
  accumulator_ -= fixedStep_;
  if (accumulator_ < 0.0) accumulator_ = 0.0;
  inPhysicsStep_ = true;
  return true;
}

} // namespace dr
