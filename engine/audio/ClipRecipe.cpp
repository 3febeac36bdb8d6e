#include "engine/audio/ClipRecipe.h"

#include "engine/audio/MusicComposer.h"

#include <memory>

namespace dr {

ClipRecipe ClipRecipe::fromSamples(std::string name, Samples samples, bool loops) {
  ClipRecipe r{name, loops, {}};
  r.make = [name = std::move(name), samples = std::move(samples)] {
    NoiseSource noise(NoiseSource::seedFor(name));
    return makeClip(name, samples(noise));
  };
  return r;
}

ClipRecipe ClipRecipe::fromTrack(MusicTrack track) {
  ClipRecipe r{track.name, track.loop, {}};
  // Shared: recipes are copied into the library, the track need not be.
  r.make = [track = std::make_shared<const MusicTrack>(std::move(track))] {
    return MusicComposer::render(*track);
  };
  return r;
}

} // namespace dr
