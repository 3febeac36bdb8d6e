#pragma once
// The simplest smoothing filter: a one-pole low-pass with a cutoff in Hz, and the matching
// high-pass (input minus low-pass). Enough to shape noise into wind, hiss or rumble.

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace dr {

class OnePoleFilter {
public:
  explicit OnePoleFilter(float cutoffHz = 1000.0f) { setCutoff(cutoffHz); }

  void setCutoff(float cutoffHz) {
    const float hz = std::clamp(cutoffHz, 1.0f, 0.45f * kAudioSampleRate);
    coefficient_ = 1.0f - std::exp(-2.0f * 3.14159265f * hz / kAudioSampleRate);
  }
  float lowPass(float x) {
    state_ += coefficient_ * (x - state_);
    return state_;
  }
  float highPass(float x) { return x - lowPass(x); }
  void reset(float value = 0.0f) { state_ = value; }

private:
  float coefficient_ = 1.0f;
  float state_ = 0.0f;
};

} // namespace dr
