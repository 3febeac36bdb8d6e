/*
 * Takes over a sample buffer, cleans it in place and wraps the result for shared, read-only use,
 * so later readers need no checks.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace dr {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

ClipRef makeClip(std::string name, std::vector<float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

} // namespace dr
