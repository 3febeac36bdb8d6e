/*
 * Synthesises a track by adding drums, bass, pad and lead into one float buffer, then levelling
 * and fading the sum. Pitches travel as scale degrees until semitonesFor() turns them into
 * semitones above the tonic, and addNote() writes the enveloped tone. A missing melody is
 * generated bar by bar from the track's seed, each note chosen relative to the previous one. The
 * number and order of random draws therefore shape the tune: one draw more or less changes what a
 * given seed produces.
 */
#include "engine/audio/MusicComposer.h"

#include "engine/audio/NoiseSource.h"
#include "engine/audio/OnePoleFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace dr {

namespace {

// Semitones above the tonic for degrees 0 to 6; semitonesFor() adds the octaves.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr int kStepsPerBar = 16;

struct Instrument {
  synth::Wave wave;
  double attack;   // seconds to full level
  double decayTau; // seconds for the fall towards sustain
  float sustain;   // 0..1 of the peak
  double release;  // seconds from the end of the gate to silence
  float cutoffHz;  // one-pole low-pass on the oscillator
  float vibrato;   // depth in semitones, after a short delay
};

// Adds one enveloped note. The envelope's decay runs as a per-sample multiply, so a full
// track stays cheap to synthesise.
void addNote(std::vector<float>& out, std::size_t start, std::size_t gate, double hz, float gain,
             const Instrument& inst) {
  // At least one frame each, as both are divisors below.
  const std::size_t attack = std::max<std::size_t>(1, synth::framesFor(inst.attack));
  const std::size_t release = std::max<std::size_t>(1, synth::framesFor(inst.release));
  const std::size_t total = gate + release;
  // Factor per frame that brings fall to 1/e, about 0.37, after decayTau seconds; with a sustain
  // of 0.7 the level is then about 0.81.
  const float decayStep = static_cast<float>(std::exp(-1.0 / (inst.decayTau * kAudioSampleRate)));
  const std::size_t vibratoStart = synth::framesFor(0.12);
  OnePoleFilter tone(inst.cutoffHz);
  double phase = 0.0;
  float fall = 1.0f; // decays from 1 to 0
  float level = 0.0f;
  float releaseFrom = 0.0f;
  // A note that would run past the buffer is cut at its end.
  for (std::size_t i = 0; i < total && start + i < out.size(); ++i) {
    if (i < gate) {
      const float a = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
      // The decay already runs during the attack, so a slow attack peaks below 1: the pad (0.08 s
      // attack, 0.5 s decay, 0.6 sustain) reaches about 0.94.
      level = a * (inst.sustain + (1.0f - inst.sustain) * fall);
      fall *= decayStep;
      // The release starts from the last level reached, so a gate that closes during the attack
      // causes no jump.
      releaseFrom = level;
    } else {
      level = releaseFrom * (1.0f - static_cast<float>(i - gate) / static_cast<float>(release));
    }
    double f = hz;
    if (inst.vibrato > 0.0f && i > vibratoStart) {
      const double t = static_cast<double>(i) / kAudioSampleRate;
      // First-order 2^(x/12): exact enough for a fraction of a semitone, far cheaper than pow.
      f *= 1.0 + 0.05776 * inst.vibrato * synth::sine(5.5 * t);
    }
    // Summing the phase frame by frame keeps the wave continuous while vibrato changes the
    // frequency.
    phase += f / kAudioSampleRate;
    out[start + i] += gain * level * tone.lowPass(synth::wave(inst.wave, phase));
  }
}

// An empty pattern is all rests, and a short one wraps: four characters repeat four times in a
// bar.
char patternAt(const std::string& pattern, int step) {
  if (pattern.empty()) return '.';
  return pattern[static_cast<std::size_t>(step) % pattern.size()];
}

// No chords means the tonic chord throughout; with four chords, bar 5 uses entry 1.
int chordOf(const MusicTrack& track, int bar) {
  if (track.chords.empty()) return 0;
  return track.chords[static_cast<std::size_t>(bar) % track.chords.size()];
}

// Degrees the lead may use: from just below the tonic to the eleventh above.
constexpr int kLowestDegree = -2;
constexpr int kHighestDegree = 11;

// Scores the root, third and fifth in three octaves by distance from the previous note, lowest
// score winning. After degree 3 on chord 0, degrees 2 and 4 are both one step away, so the random
// 0 to 4 decides between them.
int nearestChordTone(int chordRoot, int previous, NoiseSource& rng) {
  int best = previous;
  int bestDistance = 1000;
  for (int octave = -7; octave <= 7; octave += 7) {
    for (int offset : {0, 2, 4}) {
      const int d = chordRoot % 7 + offset + octave;
      if (d < kLowestDegree || d > kHighestDegree) continue;
      // A little randomness keeps the line from sticking to one note.
      const int distance = std::abs(d - previous) * 4 + rng.below(5);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = d;
      }
    }
  }
  return best;
}

// Fills one bar from left to right: chord tones on the beats, moves of one or two degrees between
// them. `previous` carries the line over into the next bar.
void generateBar(const MusicTrack& track, int bar, bool ending, NoiseSource& rng, int& previous,
                 std::vector<MelodyNote>& out) {
  static constexpr std::array<int, 8> kLengths{2, 2, 2, 4, 1, 1, 3, 4};
  const float density = std::clamp(track.leadDensity, 0.05f, 1.0f);
  const int chordRoot = chordOf(track, bar);
  // The closing bar stops early to leave room for the home note: steps 10 to 13 in a loop, with
  // two steps of rest after it, or steps 8 to 15 in a tune.
  const int limit = ending ? (track.loop ? 10 : 8) : kStepsPerBar;
  int p = 0;
  while (p < limit) {
    // Only off-beat positions can rest, but a rest of two steps may jump over a beat, as from 3 to
    // 5.
    if (p % 4 != 0 && rng.unit() > density) {
      p += 1 + rng.below(2);
      continue;
    }
    int length = kLengths[static_cast<std::size_t>(rng.below(static_cast<int>(kLengths.size())))];
    if (density < 0.4f) length *= 2;
    // Keeps the note inside the bar: a length of 4 at step 14 becomes 2.
    length = std::min(length, limit - p);
    int degree;
    if (p % 4 == 0) {
      degree = nearestChordTone(chordRoot, previous, rng);
    } else {
      static constexpr std::array<int, 4> kMoves{-2, -1, 1, 2};
      degree = std::clamp(previous + kMoves[static_cast<std::size_t>(rng.below(4))], kLowestDegree,
                          kHighestDegree);
    }
    out.push_back(MelodyNote{bar * kStepsPerBar + p, length, degree});
    previous = degree;
    p += length;
  }
  if (ending) {
    // Ends on whichever tonic is closer: 7 after degree 4, 0 after degree 3.
    const int home = std::abs(previous - 7) < std::abs(previous) ? 7 : 0;
    const int length = track.loop ? 4 : kStepsPerBar - limit;
    out.push_back(MelodyNote{bar * kStepsPerBar + limit, length, home});
    previous = home;
  }
}

} // namespace

int MusicComposer::semitonesFor(const MusicTrack& track, int degree) {
  const auto& scale = track.minor ? kMinor : kMajor;
  // Rounds down for negative degrees too, so index stays within 0 to 6. Degree -1 gives octave -1
  // and index 6, in minor -12 + 10 = -2 semitones.
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int index = degree - octave * 7;
  return octave * 12 + scale[static_cast<std::size_t>(index)];
}

std::vector<MelodyNote> MusicComposer::melodyFor(const MusicTrack& track) {
  if (!track.melody.empty() || track.bars <= 0) return track.melody;
  NoiseSource rng(track.seed);
  std::vector<MelodyNote> notes;
  int previous = 4;
  // Rounded up, so five bars give a phrase of three. The last bar lies inside the phrase only when
  // the track has a single bar.
  const int phrase = track.bars >= 2 ? (track.bars + 1) / 2 : 1;
  for (int bar = 0; bar < phrase; ++bar) generateBar(track, bar, bar == track.bars - 1, rng, previous, notes);
  // The second half answers the first: the same bars again, with a new last bar that
  // comes home to the tonic.
  const std::vector<MelodyNote> first = notes;
  for (int bar = phrase; bar < track.bars; ++bar) {
    if (bar == track.bars - 1) {
      generateBar(track, bar, true, rng, previous, notes);
      break;
    }
    // With eight bars, bars 4 to 6 repeat bars 0 to 2 and bar 7 is newly generated.
    const int source = bar - phrase;
    for (const MelodyNote& n : first)
      if (n.step / kStepsPerBar == source)
        notes.push_back(MelodyNote{n.step + (bar - source) * kStepsPerBar, n.length, n.degree});
  }
  return notes;
}

ClipRef MusicComposer::render(const MusicTrack& track) {
  const double step = track.stepSeconds();
  const std::size_t total = synth::framesFor(track.lengthSeconds());
  std::vector<float> out(total, 0.0f);
  if (total == 0 || track.bars <= 0) return makeClip(track.name, std::move(out));
  // Computed from the start of the tune, so rounding does not build up from step to step.
  auto stepFrame = [&](int s) { return synth::framesFor(s * step); };
  // A stream separate from the melody's, so drum hits do not alter the generated notes.
  NoiseSource noise(track.seed ^ 0xA5A5A5A5u);
  const int steps = track.bars * kStepsPerBar;

  for (int s = 0; s < steps; ++s) {
    const std::size_t at = stepFrame(s);
    const int inBar = s % kStepsPerBar;
    const char k = patternAt(track.kick, inBar);
    const char sn = patternAt(track.snare, inBar);
    const char h = patternAt(track.hat, inBar);
    if (k == 'x' || k == 'o') synth::addKickDrum(out, at, track.drumLevel * (k == 'x' ? 1.0f : 0.5f));
    if (sn == 'x' || sn == 'o')
      synth::addSnareDrum(out, at, track.drumLevel * (sn == 'x' ? 0.5f : 0.25f), noise);
    if (h == 'x' || h == 'o') synth::addHiHat(out, at, track.drumLevel * (h == 'x' ? 0.25f : 0.12f), noise);
  }

  const Instrument bass{track.bassWave, 0.004, 0.15, 0.7f, 0.03, 700.0f, 0.0f};
  for (int s = 0; s < steps; ++s) {
    const char c = patternAt(track.bass, s % kStepsPerBar);
    int offset;
    switch (c) {
    case 'r':
      offset = 0;
      break;
    case '3':
      offset = 2;
      break;
    case 'f':
      offset = 4;
      break;
    case 'o':
      offset = 7;
      break;
    default:
      // Rests land here, and so does '-', which the hold loop below has already counted into the
      // note before it.
      continue;
    }
    // A note grows over the '-' steps after it but stops at the bar line, where the chord may
    // change: "r---" lasts four steps.
    int length = 1;
    while (s + length < steps && (s + length) % kStepsPerBar != 0 &&
           patternAt(track.bass, (s + length) % kStepsPerBar) == '-')
      ++length;
    const int degree = chordOf(track, s / kStepsPerBar) % 7 + offset;
    // An octave below tonicNote: with tonic 57 in minor and chord 0, 'f' is degree 4, so 57 - 12 +
    // 7 = 52.
    const double note = track.tonicNote - 12 + semitonesFor(track, degree);
    const std::size_t gate = synth::framesFor(length * step * 0.85);
    addNote(out, stepFrame(s), gate, synth::midiToHz(note), track.bassLevel, bass);
  }

  const Instrument pad{track.padWave, 0.08, 0.5, 0.6f, 0.12, 2000.0f, 0.0f};
  if (track.padLevel > 0.0f) {
    for (int bar = 0; bar < track.bars; ++bar) {
      const int root = chordOf(track, bar) % 7;
      // The release is taken out of the gate so the chord fades out by the bar line: at 120 bpm,
      // 1.88 s plus 0.12 s fills the 2 s bar.
      const std::size_t gate = synth::framesFor(kStepsPerBar * step - pad.release);
      for (int offset : {0, 2, 4})
        addNote(out, stepFrame(bar * kStepsPerBar), gate,
                synth::midiToHz(track.tonicNote + semitonesFor(track, root + offset)), track.padLevel / 3.0f,
                pad);
    }
  }

  const Instrument lead{track.leadWave, 0.006, 0.12, 0.55f, 0.08, 3200.0f, 0.15f};
  for (const MelodyNote& n : melodyFor(track)) {
    // A written melody may hold notes outside the tune; a negative step must not reach the
    // unsigned frame index.
    if (n.step < 0 || n.step >= steps || n.length <= 0) continue;
    const std::size_t gate = synth::framesFor(n.length * step * 0.9);
    // Tonic 57 puts degree 0 at note 69.
    const double note = track.tonicNote + 12 + semitonesFor(track, n.degree);
    addNote(out, stepFrame(n.step), gate, synth::midiToHz(note), track.leadLevel, lead);
  }

  synth::normalise(out, 0.7f);
  // Both ends at silence: a loop repeats without a click, a tune ends cleanly.
  synth::fadeIn(out, synth::framesFor(0.002));
  // The loop's fade is kept short because it is heard at every repeat.
  synth::fadeOut(out, synth::framesFor(track.loop ? 0.01 : 0.08));
  return makeClip(track.name, std::move(out));
}

} // namespace dr
