/*
 * Builds drum hits, envelopes and finishing steps for clips held as plain vectors of float
 * samples. Drum functions add into a buffer that already has its full length, so hits and notes
 * can overlap. Their envelopes shrink by a constant factor per sample instead of calling exp each
 * time. Fades, normalising and loop making then change the finished buffer in place, and the loop
 * step also shortens it.
 */
#include "engine/audio/SynthKit.h"

#include "engine/audio/OnePoleFilter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dr::synth {

namespace {

// Per-sample factor of an exponential decay with time constant `tau` seconds.
float stepFor(double tau) { return static_cast<float>(std::exp(-1.0 / (tau * kAudioSampleRate))); }

} // namespace

// Written as a negated comparison so that NaN gives 0 as well as zero and negative lengths.
std::size_t framesFor(double seconds) {
  if (!(seconds > 0.0)) return 0;
  return static_cast<std::size_t>(std::llround(seconds * kAudioSampleRate));
}

// Note 69 is 440 Hz and 12 notes double it: 81 gives 880 Hz, 57 gives 220 Hz.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Built once on first use; the static keeps the returned pointer valid for the rest of the run.
const float* sineTable() {
  static const auto table = [] {
    std::array<float, kSineTableSize + 1> t{};
    // Runs up to and including kSineTableSize, so sine() has a right-hand neighbour to blend with
    // at index 4095.
    for (int i = 0; i <= kSineTableSize; ++i)
      t[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kSineTableSize));
    return t;
  }();
  return table.data();
}

float decay(double t, double tau) { return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau)); }

void addKickDrum(std::vector<float>& buffer, std::size_t startFrame, float gain) {
  const std::size_t length = framesFor(0.32);
  // Envelopes as per-sample multipliers: drums are the bulk of the music's synthesis time.
  const float sweepStep = stepFor(0.03);
  const float ampStep = stepFor(0.11);
  float sweep = 1.0f;
  float amp = 1.0f;
  // Phase is summed step by step because the pitch changes: 155 Hz at first, about 85 Hz after
  // 0.03 s, then towards 45 Hz.
  double phase = 0.0;
  for (std::size_t i = 0; i < length && startFrame + i < buffer.size(); ++i) {
    // The pitch drops fast from a thump to a low boom.
    phase += (45.0 + 110.0 * sweep) / kAudioSampleRate;
    // A 40-frame ramp from zero avoids a click at the start.
    const float attack = std::min(1.0f, static_cast<float>(i) / 40.0f);
    buffer[startFrame + i] += gain * attack * amp * sine(phase);
    sweep *= sweepStep;
    amp *= ampStep;
  }
}

void addSnareDrum(std::vector<float>& buffer, std::size_t startFrame, float gain, NoiseSource& noise) {
  const std::size_t length = framesFor(0.22);
  OnePoleFilter body(1500.0f);
  const float rattleStep = stepFor(0.06);
  const float toneStep = stepFor(0.04);
  float rattleAmp = 1.0f;
  float toneAmp = 0.5f;
  double phase = 0.0;
  // One noise value is drawn per written frame, so a hit cut off by the buffer's end leaves
  // `noise` at a different point for later sounds.
  for (std::size_t i = 0; i < length && startFrame + i < buffer.size(); ++i) {
    phase += 185.0 / kAudioSampleRate;
    const float attack = std::min(1.0f, static_cast<float>(i) / 20.0f);
    buffer[startFrame + i] +=
        gain * attack * (body.highPass(noise.next()) * rattleAmp + toneAmp * sine(phase));
    rattleAmp *= rattleStep;
    toneAmp *= toneStep;
  }
}

void addHiHat(std::vector<float>& buffer, std::size_t startFrame, float gain, NoiseSource& noise) {
  const std::size_t length = framesFor(0.06);
  OnePoleFilter hiss(6500.0f);
  const float step = stepFor(0.014);
  float amp = 1.0f;
  for (std::size_t i = 0; i < length && startFrame + i < buffer.size(); ++i) {
    const float attack = std::min(1.0f, static_cast<float>(i) / 10.0f);
    buffer[startFrame + i] += gain * attack * hiss.highPass(noise.next()) * amp;
    amp *= step;
  }
}

void fadeIn(std::vector<float>& buffer, std::size_t frames) {
  frames = std::min(frames, buffer.size());
  // With 4 frames the gains are 0, 0.25, 0.5 and 0.75; with 0 the loop never divides.
  for (std::size_t i = 0; i < frames; ++i) buffer[i] *= static_cast<float>(i) / static_cast<float>(frames);
}

void fadeOut(std::vector<float>& buffer, std::size_t frames) {
  frames = std::min(frames, buffer.size());
  const std::size_t n = buffer.size();
  for (std::size_t i = 0; i < frames; ++i)
    buffer[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
}

void normalise(std::vector<float>& buffer, float peak) {
  float largest = 0.0f;
  for (float s : buffer) largest = std::max(largest, std::fabs(s));
  // Near-silence is left alone, as dividing by it would blow up or give NaN.
  if (largest <= 1e-9f) return;
  const float k = peak / largest;
  for (float& s : buffer) s *= k;
}

void makeSeamlessLoop(std::vector<float>& buffer, std::size_t loopFrames) {
  if (loopFrames == 0 || buffer.size() <= loopFrames) return;
  // With 1000 frames and a loop of 800, the overlap is 200. Frame 0 then becomes almost exactly
  // frame 800, which is what followed frame 799.
  const std::size_t overlap = std::min(buffer.size() - loopFrames, loopFrames);
  for (std::size_t i = 0; i < overlap; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
    const float in = std::sin(0.5f * kPi * t);
    const float out = std::cos(0.5f * kPi * t);
    buffer[i] = buffer[i] * in + buffer[loopFrames + i] * out;
  }
  buffer.resize(loopFrames);
}

} // namespace dr::synth
