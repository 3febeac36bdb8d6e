#include "engine/platform/FramePacer.h"

namespace dr {

// Whole nanoseconds from the origin, so that beat 2k at 120 a second is step k exactly.
FramePacer::Clock::duration FramePacer::at(std::int64_t index, int perSecond) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::nanoseconds(index * 1'000'000'000 / perSecond));
}

void FramePacer::setCap(int framesPerSecond) {
  cap_ = framesPerSecond > 0 ? framesPerSecond : 0;
  beatStarted_ = false;
}

int FramePacer::stepsDue(Clock::time_point now) {
  if (!started_) {
    started_ = true;
    origin_ = now;
  }
  // Steps 0..n-1 are due once now reaches step n-1's time.
  const std::int64_t elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - origin_).count();
  const std::int64_t due = elapsed * kStepsPerSecond / 1'000'000'000 + 1;
  std::int64_t steps = due - stepsRun_;
  if (steps > kMaxSteps) steps = kMaxSteps;
  if (steps < 0) steps = 0;
  stepsRun_ = due; // a backlog past kMaxSteps is dropped, not run later
  if (!beatStarted_) {
    beatStarted_ = true;
    // The beat starts on the step just run, so pictures at 30, 60 and 120 line up with steps.
    beatOrigin_ = origin_ + at(due - 1, kStepsPerSecond);
    beat_ = 0;
  }
  return static_cast<int>(steps);
}

FramePacer::Clock::duration FramePacer::waitAfter(Clock::time_point now) {
  if (cap_ == 0 || !beatStarted_) return Clock::duration::zero();
  const Clock::time_point next = beatOrigin_ + at(beat_ + 1, cap_);
  if (now < next) {
    ++beat_;
    return next - now;
  }
  // Late: the next frame starts now, and the one after keeps to the beat.
  const std::int64_t elapsed =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now - beatOrigin_).count();
  beat_ = elapsed * cap_ / 1'000'000'000;
  return Clock::duration::zero();
}

} // namespace dr
