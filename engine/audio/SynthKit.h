#pragma once
// Small building blocks shared by the clip recipes: oscillators over a phase measured in
// cycles, envelopes, drum hits, and finishing steps (fades, normalising, seamless loops).
// All deterministic: randomness comes only from the NoiseSource passed in.

#include "engine/audio/AudioClip.h"
#include "engine/audio/NoiseSource.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace dr::synth {

inline constexpr float kPi = 3.14159265358979f;

// Whole frames in `seconds` at kAudioSampleRate (at least 0).
std::size_t framesFor(double seconds);
double midiToHz(double note);

// Oscillators; `phase` in cycles, any value (only the fraction counts). Inline: they run
// once per sample per note, and start-up synthesis time is mostly spent here.
inline constexpr int kSineTableSize = 4096;
const float* sineTable(); // kSineTableSize + 1 entries over one cycle

inline double fraction(double phase) {
  // Truncation is much cheaper than floor() without SSE4.1; fix up negatives after.
  const double f = phase - static_cast<double>(static_cast<long long>(phase));
  return f < 0.0 ? f + 1.0 : f;
}

inline float sine(double phase) {
  const double x = fraction(phase) * kSineTableSize;
  const auto i = static_cast<int>(x);
  const float f = static_cast<float>(x - i);
  static const float* const table = sineTable();
  return table[i] + (table[i + 1] - table[i]) * f;
}

inline float triangle(double phase) {
  const float p = static_cast<float>(fraction(phase));
  return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
}

inline float saw(double phase) { return 2.0f * static_cast<float>(fraction(phase)) - 1.0f; }

inline float square(double phase, float duty = 0.5f) { return fraction(phase) < duty ? 1.0f : -1.0f; }

enum class Wave { Sine, Triangle, Square, Saw };

inline float wave(Wave w, double phase) {
  switch (w) {
  case Wave::Sine:
    return sine(phase);
  case Wave::Triangle:
    return triangle(phase);
  case Wave::Square:
    return square(phase);
  case Wave::Saw:
    return saw(phase);
  }
  return 0.0f;
}

// exp(-t / tau); 0 for t < 0.
float decay(double t, double tau);

// Drum hits added into `buffer` from `startFrame` on (clipped at the buffer's end).
void addKickDrum(std::vector<float>& buffer, std::size_t startFrame, float gain);
void addSnareDrum(std::vector<float>& buffer, std::size_t startFrame, float gain, NoiseSource& noise);
void addHiHat(std::vector<float>& buffer, std::size_t startFrame, float gain, NoiseSource& noise);

// Linear ramps from / to silence at the ends.
void fadeIn(std::vector<float>& buffer, std::size_t frames);
void fadeOut(std::vector<float>& buffer, std::size_t frames);
// Scales so that the largest magnitude becomes `peak` (a silent buffer stays silent).
void normalise(std::vector<float>& buffer, float peak);
// `buffer` holds loopFrames plus some overlap; the overlap is cross-faded (equal power)
// into the start and cut off, so the last frame flows into the first without a click.
void makeSeamlessLoop(std::vector<float>& buffer, std::size_t loopFrames);

} // namespace dr::synth
