#pragma once
// A tune written down as data: key, tempo, bars of 4/4 on a grid of sixteenth steps, a
// chord per bar, drum and bass patterns, and a lead melody (written out, or generated from
// the seed). MusicComposer turns it into a clip.

#include "engine/audio/SynthKit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dr {

// One lead note. `degree` counts scale steps from the tonic an octave above the key's
// tonic note (0 = that tonic, 7 = the octave above, negative = below).
struct MelodyNote {
  int step;   // sixteenth step from the start of the tune
  int length; // in sixteenth steps
  int degree;
};

struct MusicTrack {
  std::string name;
  int tonicNote = 57; // MIDI note of the key's tonic in the bass register (57 = A3)
  bool minor = true;
  double bpm = 120.0;
  int bars = 8; // 4/4 bars, 16 steps each
  // A loop lasts exactly `bars` and is silent at both ends so it repeats without a click;
  // a tune (loop false) lets its last notes ring out for `tailSeconds` more.
  bool loop = true;
  double tailSeconds = 0.6;

  std::vector<int> chords{0}; // chord root per bar as a scale degree, cycled

  // 16 characters per bar, cycled: 'x' hit, 'o' soft hit, anything else a rest.
  std::string kick = "x.......x.......";
  std::string snare = "....x.......x...";
  std::string hat = "x.x.x.x.x.x.x.x.";
  // 16 characters per bar, cycled: 'r' chord root, '3' third, 'f' fifth, 'o' root an octave
  // up, '-' holds the previous note, anything else a rest.
  std::string bass = "r.r.r.r.f.f.o.f.";

  synth::Wave bassWave = synth::Wave::Saw;
  synth::Wave leadWave = synth::Wave::Square;
  synth::Wave padWave = synth::Wave::Triangle;
  float leadDensity = 0.6f; // how busy a generated melody is, 0..1

  // Written-out melody; when empty, one is generated from `seed`.
  std::vector<MelodyNote> melody;
  std::uint32_t seed = 1;

  float drumLevel = 0.8f;
  float bassLevel = 0.5f;
  float leadLevel = 0.35f;
  float padLevel = 0.12f;

  // Length of the clip this track renders to.
  double stepSeconds() const { return 60.0 / bpm / 4.0; }
  double lengthSeconds() const { return bars * 16 * stepSeconds() + (loop ? 0.0 : tailSeconds); }
};

} // namespace dr
