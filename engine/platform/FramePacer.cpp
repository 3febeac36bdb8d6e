#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace dr {

namespace {
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

std::int64_t nanos(FramePacer::Clock::duration d) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
}
} // namespace

// Whole nanoseconds from the origin, so that beat 2k at 120 a second is step k exactly.
FramePacer::Clock::duration FramePacer::at(std::int64_t index, int perSecond) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::nanoseconds(index * kNanosPerSecond / perSecond));
}

// at(i) <= elapsed  <=>  i * 1e9 / perSecond < elapsed + 1 ns, counted in whole numbers.
std::int64_t FramePacer::lastReached(Clock::duration elapsed, int perSecond) {
  const std::int64_t e = nanos(elapsed);
  if (e < 0) return -1;
  return ((e + 1) * perSecond - 1) / kNanosPerSecond;
}

void FramePacer::setCap(int framesPerSecond) {
  cap_ = framesPerSecond > 0 ? framesPerSecond : 0;
  beatStarted_ = false;
  woken_ = false;
}

int FramePacer::stepsDue(Clock::time_point now) {
  if (!started_) {
    started_ = true;
    origin_ = now;
  }
  if (!beatStarted_) {
    beatStarted_ = true;
    // The beat starts on the step just reached, so pictures at 30, 60 and 120 line up with steps.
    beatStep_ = std::max<std::int64_t>(0, lastReached(now - origin_, kStepsPerSecond));
    beatOrigin_ = origin_ + at(beatStep_, kStepsPerSecond);
    beat_ = 0;
  }
  // The picture's time in steps from the origin, as num / den.
  std::int64_t num = 0, den = 1;
  if (cap_ > 0 && cap_ <= kStepsPerSecond) {
    // Counted from the beat's origin, as the beat is, so that a picture woken on its beat is on its step.
    num = beatStep_ + std::max<std::int64_t>(0, lastReached(now - beatOrigin_, kStepsPerSecond));
  } else if (cap_ > 0 && woken_ && lastReached(now - beatOrigin_, cap_) == beat_) {
    den = cap_;
    num = beatStep_ * cap_ + beat_ * kStepsPerSecond;
  } else {
    num = std::max<std::int64_t>(0, nanos(now - origin_)) * kStepsPerSecond;
    den = kNanosPerSecond;
  }
  woken_ = false;
  // Every step up to the first at or after the picture's time.
  const std::int64_t due = (num + den - 1) / den + 1;
  const std::int64_t steps = std::clamp<std::int64_t>(due - stepsRun_, 0, kMaxSteps);
  stepsRun_ = std::max(stepsRun_, due); // a backlog past kMaxSteps is dropped, not run later
  const std::int64_t beforeLast = stepsRun_ - 2;
  fraction_ = std::clamp(static_cast<double>(num - beforeLast * den) / static_cast<double>(den), 0.0, 1.0);
  return static_cast<int>(steps);
}

FramePacer::Clock::duration FramePacer::waitAfter(Clock::time_point now) {
  if (cap_ == 0 || !beatStarted_) return Clock::duration::zero();
  const Clock::time_point next = beatOrigin_ + at(beat_ + 1, cap_);
  if (now < next) {
    ++beat_;
    woken_ = true;
    return next - now;
  }
  // Late: the next frame starts now, and the one after keeps to the beat.
  beat_ = nanos(now - beatOrigin_) * cap_ / kNanosPerSecond;
  return Clock::duration::zero();
}

} // namespace dr
