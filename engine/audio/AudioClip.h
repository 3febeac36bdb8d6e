#pragma once
// A sound held in memory: mono float PCM at kAudioSampleRate, samples in [-1, 1].
// Clips are immutable once built and shared by reference (ClipRef) between the library,
// sources and the mixer, so a clip stays alive while any voice still plays it.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace dr {

// Frames per second of every clip and of the mixer's output.
inline constexpr int kAudioSampleRate = 44100;

class AudioClip {
public:
  // Non-finite samples become 0 and the rest are clamped to [-1, 1], so a bad
  // synthesis step cannot blow up the mix.
  AudioClip(std::string name, std::vector<float> samples);

  const std::string& name() const { return name_; }
  std::span<const float> samples() const { return samples_; }
  std::size_t frameCount() const { return samples_.size(); }
  // Length in seconds at kAudioSampleRate.
  double lengthSeconds() const { return static_cast<double>(samples_.size()) / kAudioSampleRate; }

private:
  std::string name_;
  std::vector<float> samples_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

// Convenience for building a shared clip.
ClipRef makeClip(std::string name, std::vector<float> samples);

} // namespace dr
