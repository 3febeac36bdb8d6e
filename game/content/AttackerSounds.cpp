/*
 * Computes four sound effects sample by sample from noise, sine and square waves, and registers
 * them by name with the clip library. Each generator returns a buffer of floats, and registration
 * passes the function itself with a loop flag. The two loops are rendered slightly too long and
 * joined end to start, while the two single sounds are levelled and faded by a shared helper.
 */
#include "game/content/AttackerSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipRecipe.h"
#include "engine/audio/NoiseSource.h"
#include "engine/audio/OnePoleFilter.h"
#include "engine/audio/SynthKit.h"

#include <cmath>

namespace dr::game {

namespace effects {

namespace {

using synth::decay;
using synth::framesFor;
using synth::sine;

double timeOf(std::size_t i) { return static_cast<double>(i) / kAudioSampleRate; }

// Levels first, then fades, so the peak is set on the full signal. The 1 ms and 20 ms ramps keep
// the ends from clicking.
void finish(std::vector<float>& out, float peak) {
  synth::normalise(out, peak);
  synth::fadeIn(out, framesFor(0.001));
  synth::fadeOut(out, framesFor(0.02));
}

} // namespace

std::vector<float> rotor(NoiseSource& noise) {
  // Two seconds hold a whole number of blade passes (13 a second), so the loop keeps its beat.
  const std::size_t frames = framesFor(2.0);
  // The extra 0.08 s is surplus for makeSeamlessLoop, which gets the wanted length separately.
  std::vector<float> out(frames + framesFor(0.08));
  OnePoleFilter thump(500.0f), hiss(3000.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // Position within the current blade pass, from 0 to 1. The chop is 1 at its start and about
    // 0.01 halfway, giving a sharp beat; the 55 Hz hum makes 110 whole cycles in 2 s.
    const double pass = std::fmod(t * 13.0, 1.0);
    const float chop = static_cast<float>(std::exp(-pass * 9.0));
    out[i] = thump.lowPass(noise.next()) * 3.0f * chop + 0.15f * hiss.lowPass(noise.next()) +
             0.3f * sine(55.0 * t) * chop;
  }
  synth::normalise(out, 0.8f);
  synth::makeSeamlessLoop(out, frames);
  return out;
}

std::vector<float> fire(NoiseSource& noise) {
  const std::size_t frames = framesFor(3.0);
  std::vector<float> out(frames + framesFor(0.08));
  // Two filters in a row cut the highs more steeply than one, and each needs its own state.
  OnePoleFilter roar(700.0f), roar2(700.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // A rare single-sample spike, added after the filters so that it stays sharp.
    const float crackle = noise.unit() < 0.0015f ? noise.next() * 2.0f : 0.0f;
    out[i] = roar2.lowPass(roar.lowPass(noise.next())) * 4.0f + crackle;
  }
  synth::normalise(out, 0.6f);
  synth::makeSeamlessLoop(out, frames);
  return out;
}

std::vector<float> jeepHit(NoiseSource& noise) {
  std::vector<float> out(framesFor(0.45));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The three tones aren't whole multiples of each other, which sounds metallic, and the higher
    // ones die away sooner.
    const float ring = sine(1250.0 * t) * decay(t, 0.12) + 0.6f * sine(1870.0 * t) * decay(t, 0.08) +
                       0.4f * sine(2930.0 * t) * decay(t, 0.05);
    out[i] = 0.7f * ring + noise.next() * decay(t, 0.01);
  }
  finish(out, 0.85f);
  return out;
}

std::vector<float> warning(NoiseSource&) {
  std::vector<float> out(framesFor(0.5));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // Two beeps of 0.18 s with 0.07 s of silence between them.
    const bool on = t < 0.18 || (t > 0.25 && t < 0.43);
    out[i] = on ? 0.6f * synth::square(880.0 * t) : 0.0f;
  }
  finish(out, 0.5f);
  return out;
}

} // namespace effects

// The loop flag must match how the buffer ends: a faded sound would dip at each repeat.
void registerAttackerSounds(ClipLibrary& clips) {
  clips.addRecipe(ClipRecipe::fromSamples("rotor", effects::rotor, true));
  clips.addRecipe(ClipRecipe::fromSamples("fire", effects::fire, true));
  clips.addRecipe(ClipRecipe::fromSamples("jeepHit", effects::jeepHit, false));
  clips.addRecipe(ClipRecipe::fromSamples("warning", effects::warning, false));
}

} // namespace dr::game
