#pragma once
// A two-pole state-variable filter (low, band and high pass at once) with a resonance
// control: the band-pass gives the vowel formants of grunts and cheers, the squeal of
// brakes and the body of a whoosh. Stable for cutoffs up to about a sixth of the rate.

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace dr {

class ResonantFilter {
public:
  ResonantFilter(float cutoffHz, float q) { set(cutoffHz, q); }

  void set(float cutoffHz, float q) {
    const float hz = std::clamp(cutoffHz, 10.0f, kAudioSampleRate / 6.5f);
    f_ = 2.0f * std::sin(3.14159265f * hz / kAudioSampleRate);
    damping_ = 1.0f / std::max(q, 0.5f);
  }
  // Runs one sample; read the outputs afterwards.
  void process(float x) {
    low_ += f_ * band_;
    high_ = x - low_ - damping_ * band_;
    band_ += f_ * high_;
  }
  float low() const { return low_; }
  float band() const { return band_; }
  float high() const { return high_; }

private:
  float f_ = 0.0f;
  float damping_ = 1.0f;
  float low_ = 0.0f;
  float band_ = 0.0f;
  float high_ = 0.0f;
};

} // namespace dr
