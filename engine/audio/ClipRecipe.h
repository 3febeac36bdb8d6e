#pragma once
// How one named clip is made, for a ClipLibrary to build when the clip is first wanted. The game
// registers its recipes at start-up; the engine knows none of them.
//
// Two kinds cover synthesised sound: samples from a noise stream seeded by the recipe's name (so a
// clip is the same on every run), and a MusicTrack rendered by the MusicComposer. Anything else can
// give its own function.

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicTrack.h"
#include "engine/audio/NoiseSource.h"

#include <functional>
#include <string>
#include <vector>

namespace dr {

struct ClipRecipe {
  // Mono samples at kAudioSampleRate.
  using Samples = std::function<std::vector<float>(NoiseSource&)>;

  std::string name;
  bool loops = false; // the clip is made to repeat seamlessly
  std::function<ClipRef()> make;

  static ClipRecipe fromSamples(std::string name, Samples samples, bool loops);
  static ClipRecipe fromTrack(MusicTrack track);
};

} // namespace dr
