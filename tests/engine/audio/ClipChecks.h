#pragma once
// What any synthesised clip is checked for, shared by the engine's recipe tests and the game's
// sound tests: its level, and whether it joins its neighbours (or itself) without a click.

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace dr::test {

struct ClipLevels {
  bool finite = true;
  float peak = 0.0f; // largest magnitude
  double rms = 0.0;
};

inline ClipLevels levelsOf(const AudioClip& clip) {
  ClipLevels l;
  double energy = 0.0;
  for (float s : clip.samples()) {
    l.finite = l.finite && std::isfinite(s);
    l.peak = std::max(l.peak, std::fabs(s));
    energy += static_cast<double>(s) * s;
  }
  l.rms = clip.frameCount() ? std::sqrt(energy / static_cast<double>(clip.frameCount())) : 0.0;
  return l;
}

// Starts and ends at silence, so it joins anything, itself included.
inline bool endsInSilence(const AudioClip& clip) {
  const auto s = clip.samples();
  return !s.empty() && std::fabs(s.front()) < 0.01f && std::fabs(s.back()) < 0.01f;
}

// A sounding loop: the step from the last sample back to the first is no bigger than the steps the
// sound takes anyway.
inline bool loopsSmoothly(const AudioClip& clip) {
  const auto s = clip.samples();
  if (s.size() < 2) return false;
  float largestStep = 0.0f;
  for (std::size_t i = 0; i + 1 < s.size(); ++i)
    largestStep = std::max(largestStep, std::fabs(s[i + 1] - s[i]));
  return std::fabs(s.front() - s.back()) <= largestStep;
}

} // namespace dr::test
