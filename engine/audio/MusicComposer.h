#pragma once
// Renders a MusicTrack into a clip: synthesised drums, a filtered bass, a soft chord pad and
// a lead. Deterministic for a given track. Also generates melodies: short phrases from the
// chord tones on the beats and scale steps between, repeated with a varied ending, so a
// track sounds composed rather than random.

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicTrack.h"

#include <vector>

namespace dr {

class MusicComposer {
public:
  static ClipRef render(const MusicTrack& track);
  // The melody render() plays: the written one, or the generated one.
  static std::vector<MelodyNote> melodyFor(const MusicTrack& track);
  // Semitones above the tonic for a scale degree (any integer) of the track's key.
  static int semitonesFor(const MusicTrack& track, int degree);
};

} // namespace dr
