/*
 * Synthesises the game's sounds as buffers of one float per frame. A typical function sizes its
 * buffer in seconds, then mixes oscillators, filtered noise and decay envelopes frame by frame and
 * normalises the result. The two engine loops and the wind must join end to start, so they are not
 * faded; the one-off sounds fade at both ends, nearly all through finishOneOff. Noise is drawn in
 * turn from the caller's source, so adding or reordering draws changes everything drawn
 * afterwards.
 */
#include "game/content/SoundEffects.h"

#include "engine/audio/OnePoleFilter.h"
#include "engine/audio/ResonantFilter.h"
#include "engine/audio/SynthKit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dr::game::effects {

namespace {

using synth::decay;
using synth::framesFor;
using synth::sine;

constexpr double kRate = kAudioSampleRate;

// Phases in this file count cycles, not radians, so a steady tone is just sine(hz * t); a gliding
// one adds hz / kRate to a running phase instead.
double timeOf(std::size_t i) { return static_cast<double>(i) / kRate; }

// Weights of a stack of harmonics falling off by 1 / k^tilt.
std::vector<float> harmonicWeights(int count, float tilt) {
  // A smaller tilt is brighter: the second harmonic weighs 0.54 at tilt 0.9 and 0.62 at 0.7.
  std::vector<float> w;
  for (int k = 1; k <= count; ++k) w.push_back(1.0f / std::pow(static_cast<float>(k), tilt));
  return w;
}

// Index 0 is the fundamental, hence k + 1. The sum is not scaled and can exceed 1; the engine
// sounds that use it squash it with tanh.
float harmonics(double phase, const std::vector<float>& weights) {
  float sum = 0.0f;
  for (std::size_t k = 0; k < weights.size(); ++k)
    sum += weights[k] * sine(phase * static_cast<double>(k + 1));
  return sum;
}

// Smooth pulse that rises from 0 and falls back, peaking at `width` seconds.
float bump(double t, double width) {
  // Without this a negative time would give large negative values; harleyEngine does pass times
  // from before a beat.
  if (t < 0.0) return 0.0f;
  const double x = t / width;
  return static_cast<float>(x * std::exp(1.0 - x));
}

// Rumbling noise of `frames` that loops without a click.
std::vector<float> loopedRumble(NoiseSource& noise, std::size_t frames, float cutoffHz) {
  // Renders 0.08 s more than asked for, to give makeSeamlessLoop material for joining the ends.
  // The two filters in series cut the highs more steeply than one. Filtering also takes away much
  // of the level, so the noise is brought back to a peak of 1 and the callers' mix weights keep
  // their meaning.
  const std::size_t overlap = framesFor(0.08);
  std::vector<float> out(frames + overlap);
  OnePoleFilter a(cutoffHz), b(cutoffHz);
  for (float& s : out) s = b.lowPass(a.lowPass(noise.next()));
  synth::normalise(out, 1.0f);
  synth::makeSeamlessLoop(out, frames);
  return out;
}

// A voice-like buzz through two formants that glide from one vowel to another.
struct Vowel {
  // The centre frequencies, in hertz, of the two resonances that shape the vowel.
  float f1, f2;
};

// Adds one word to whatever `out` already holds, so voices can be layered; the part that would run
// past the buffer's end is dropped.
void addVoice(std::vector<float>& out, double start, double length, double hzFrom, double hzPeak, double hzTo,
              Vowel from, Vowel to, float gain, NoiseSource& noise) {
  const std::size_t first = framesFor(start);
  const std::size_t n = framesFor(length);
  ResonantFilter formant1(from.f1, 6.0f), formant2(from.f2, 8.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < n && first + i < out.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(n); // 0..1 through the word
    // The pitch rises to its peak over the first 35% of the word and falls over the rest. In the
    // grunt (135, 140, 95), u = 0.675 is halfway down: 140 - 45 * 0.5 = 117.5 Hz.
    const double hz =
        u < 0.35 ? hzFrom + (hzPeak - hzFrom) * (u / 0.35) : hzPeak + (hzTo - hzPeak) * ((u - 0.35) / 0.65);
    // The phase is accumulated because the pitch moves; multiplying the current pitch by the time
    // would make the waveform jump. The inner sine is a vibrato of 1% at 6 Hz.
    phase += hz * (1.0 + 0.01 * sine(6.0 * timeOf(i))) / kRate;
    const float v = static_cast<float>(u);
    // The vowel glides slowly, so the filters are retuned only every 64 frames rather than at each
    // one.
    if (i % 64 == 0) {
      formant1.set(from.f1 + (to.f1 - from.f1) * v, 6.0f);
      formant2.set(from.f2 + (to.f2 - from.f2) * v, 8.0f);
    }
    const float source = synth::saw(phase) + 0.15f * noise.next();
    formant1.process(source);
    formant2.process(source);
    // Attack and release are shares of the word, 8% and 30%, so they stretch with its length:
    // about 34 ms and 126 ms for a word of 0.42 s.
    const float env = std::min(1.0f, static_cast<float>(u) / 0.08f) * std::min(1.0f, (1.0f - v) / 0.3f);
    out[first + i] += gain * env * (formant1.band() + 0.6f * formant2.band());
  }
}

// Not for loops: the fades would leave a dip at the join. The fades come after normalising and
// bring both ends to silence, so the sound neither starts nor stops with a click.
void finishOneOff(std::vector<float>& out, float peak) {
  synth::normalise(out, peak);
  synth::fadeIn(out, framesFor(0.001));
  synth::fadeOut(out, framesFor(0.02));
}

} // namespace

std::vector<float> heavyBikeEngine(NoiseSource& noise) {
  // Every frequency is a whole number of hertz, so one second is a whole number of cycles.
  const std::size_t n = framesFor(1.0);
  // The buffer starts out holding the rumble, and the loop below reads each frame of it before
  // overwriting that frame with the mix.
  std::vector<float> out = loopedRumble(noise, n, 260.0f);
  const std::vector<float> weights = harmonicWeights(12, 0.9f);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = timeOf(i);
    // Runs at half the 48 Hz fundamental and swings between 0.4 and 1.0, so every other cycle is
    // weaker, like cylinders firing in turn.
    const float firing = 0.7f + 0.3f * sine(24.0 * t);
    const float tone = harmonics(48.0 * t, weights) + 0.4f * sine(96.0 * t + 0.25);
    // tanh rounds off the peaks and keeps the sum within -1..1, which adds grit instead of hard
    // clipping.
    out[i] = std::tanh(0.6f * firing * (tone + 0.8f * out[i]));
  }
  synth::normalise(out, 0.85f);
  return out;
}

std::vector<float> harleyEngine(NoiseSource& noise) {
  const std::size_t n = framesFor(1.0);
  std::vector<float> out = loopedRumble(noise, n, 200.0f);
  const std::vector<float> weights = harmonicWeights(10, 0.7f);
  // The beats start at 0 and 0.095 s, leaving gaps of 95 and 155 ms: that is the limp in the idle.
  // The cycle must divide the one-second loop exactly, or the rhythm stumbles at the join.
  constexpr double kCycle = 0.25; // two uneven beats per cycle, four cycles a second
  for (std::size_t i = 0; i < n; ++i) {
    const double t = timeOf(i);
    const double u = std::fmod(t, kCycle);
    // The third term is the tail of the previous cycle's second beat. At u = 0 it is still about
    // 0.06, and without it the level would step at every cycle start.
    const float beats = bump(u, 0.03) + 0.8f * bump(u - 0.095, 0.03) + 0.8f * bump(u + kCycle - 0.095, 0.03);
    const float tone = harmonics(32.0 * t, weights);
    // The 0.25 keeps some engine tone sounding between the beats.
    out[i] = std::tanh(0.7f * (0.25f + beats) * (tone + 0.9f * out[i]));
  }
  synth::normalise(out, 0.85f);
  return out;
}

std::vector<float> wind(NoiseSource& noise) {
  const std::size_t n = framesFor(4.0);
  const std::size_t overlap = framesFor(0.4);
  std::vector<float> out(n + overlap);
  ResonantFilter howl(600.0f, 3.0f);
  OnePoleFilter body(400.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // Gusts repeat every 4 s, so the loop's two ends hear the same weather.
    const float gust = 0.55f + 0.3f * sine(0.5 * t) + 0.15f * sine(1.25 * t + 0.3);
    // The gust runs from 0.1 to 1, so the howl moves between 500 and 950 Hz: stronger wind is
    // higher as well as louder.
    if (i % 32 == 0) howl.set(450.0f + 500.0f * gust, 3.0f);
    const float x = noise.next();
    howl.process(x);
    out[i] = gust * (0.6f * howl.band() + 0.5f * body.lowPass(x));
  }
  synth::normalise(out, 1.0f);
  // Joining the ends can change the peak, so the level is set again afterwards.
  synth::makeSeamlessLoop(out, n);
  synth::normalise(out, 0.7f);
  return out;
}

std::vector<float> coin(NoiseSource&) {
  std::vector<float> out(framesFor(0.45));
  OnePoleFilter soft(5000.0f);
  // Two notes a fourth apart. The first holds its level for 75 ms, then the second rings out. The
  // phase runs on across the change, so there is no click between them.
  const std::size_t switchAt = framesFor(0.075);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const bool high = i >= switchAt;
    phase += (high ? 1318.5 : 987.8) / kRate;
    const float env = high ? decay(t - 0.075, 0.12) : 1.0f;
    out[i] = env * soft.lowPass(0.6f * synth::square(phase) + 0.4f * sine(phase));
  }
  finishOneOff(out, 0.8f);
  return out;
}

std::vector<float> punch(NoiseSource& noise) {
  std::vector<float> out(framesFor(0.28));
  OnePoleFilter thump(1800.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The thump's pitch drops quickly from 180 Hz towards 60 Hz, which reads as weight.
    phase += (60.0 + 120.0 * std::exp(-t / 0.025)) / kRate;
    const float x = noise.next();
    // Three layers with shorter and shorter decays: the low thump, a dull slap, and a few
    // milliseconds of raw noise for the contact. The last two share one noise value.
    out[i] =
        sine(phase) * decay(t, 0.07) + 0.7f * thump.lowPass(x) * decay(t, 0.02) + 0.3f * x * decay(t, 0.004);
  }
  finishOneOff(out, 0.9f);
  return out;
}

std::vector<float> kick(NoiseSource& noise) {
  std::vector<float> out(framesFor(0.4));
  ResonantFilter swish(1200.0f, 2.0f);
  constexpr double kImpact = 0.12;
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The swish climbs from 700 to 1000 Hz until the impact and stays there, as the time is capped
    // at kImpact.
    if (i % 32 == 0) swish.set(static_cast<float>(700.0 + 2500.0 * std::min(t, kImpact)), 2.0f);
    const float x = noise.next();
    swish.process(x);
    // Grows in a straight line to 1 at the impact, then dies away from there.
    const float whoosh = t < kImpact ? static_cast<float>(t / kImpact) : decay(t - kImpact, 0.03);
    float hit = 0.0f;
    // The thump's phase does not advance before the impact, so it starts near zero and grows out
    // of the whoosh without a jump.
    if (t >= kImpact) {
      phase += (55.0 + 100.0 * std::exp(-(t - kImpact) / 0.02)) / kRate;
      hit = sine(phase) * decay(t - kImpact, 0.08) + 0.4f * x * decay(t - kImpact, 0.01);
    }
    out[i] = 0.35f * whoosh * swish.band() + hit;
  }
  finishOneOff(out, 0.9f);
  return out;
}

namespace {

// A swing's rising whoosh up to `impact`, then `strike` (seconds after the impact, noise) on top.
template <class Strike> std::vector<float> swing(NoiseSource& noise, double length, Strike strike) {
  std::vector<float> out(framesFor(length));
  ResonantFilter swish(900.0f, 2.5f);
  constexpr double kImpact = 0.14;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // Climbs from 600 to 1020 Hz at the impact, then holds.
    if (i % 32 == 0) swish.set(static_cast<float>(600.0 + 3000.0 * std::min(t, kImpact)), 2.5f);
    const float x = noise.next();
    swish.process(x);
    const float whoosh = t < kImpact ? static_cast<float>(t / kImpact) : decay(t - kImpact, 0.025);
    // `strike` is not called before the impact, so its time starts at 0 and any filter inside it
    // starts fresh there.
    out[i] = 0.4f * whoosh * swish.band() + (t >= kImpact ? strike(t - kImpact, x) : 0.0f);
  }
  finishOneOff(out, 0.9f);
  return out;
}

// Partials that do not line up as harmonics: a struck piece of metal.
float ring(double t, const double (&hz)[3], double seconds) {
  // The second and third partials fade two and three times as fast as the first, so the ring grows
  // purer as it dies. Dividing by 3 keeps the sum within the range of a single sine.
  float sum = 0.0f;
  for (std::size_t k = 0; k < 3; ++k) sum += sine(t * hz[k]) * decay(t, seconds / static_cast<double>(k + 1));
  return sum / 3.0f;
}

} // namespace

std::vector<float> batSwing(NoiseSource& noise) {
  // Lives outside the lambda because the filter must keep its state from one frame to the next;
  // the reference stays valid as swing finishes before this returns.
  OnePoleFilter wood(900.0f);
  return swing(noise, 0.42, [&wood](double t, float x) {
    return sine(t * 190.0) * decay(t, 0.05) + 0.8f * wood.lowPass(x) * decay(t, 0.015);
  });
}

std::vector<float> axeSwing(NoiseSource& noise) {
  // Static so that the lambda below can pass it by reference without capturing it.
  static constexpr double kBlade[3] = {930.0, 1470.0, 2260.0};
  return swing(noise, 0.5,
               [](double t, float x) { return ring(t, kBlade, 0.18) + 0.3f * x * decay(t, 0.006); });
}

// Starts right at the impact, with no whoosh before it, unlike the swings.
std::vector<float> carHit(NoiseSource& noise) {
  constexpr double kPanel[3] = {310.0, 523.0, 847.0};
  std::vector<float> out(framesFor(0.35));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    out[i] = ring(t, kPanel, 0.12) + 0.5f * noise.next() * decay(t, 0.008);
  }
  finishOneOff(out, 0.85f);
  return out;
}

std::vector<float> grunt(NoiseSource& noise) {
  std::vector<float> out(framesFor(0.45));
  // The pitch hardly rises before it sinks to 95 Hz, and both formants drop with it, as when
  // breath is knocked out.
  addVoice(out, 0.0, 0.42, 135.0, 140.0, 95.0, Vowel{650.0f, 1100.0f}, Vowel{550.0f, 900.0f}, 1.0f, noise);
  finishOneOff(out, 0.85f);
  return out;
}

std::vector<float> crash(NoiseSource& noise) {
  std::vector<float> out(framesFor(1.3));
  std::array<double, 6> partials{};
  // Each partial gets a random shift of up to 60 Hz, so two crashes made from the same source do
  // not ring alike. Partial 1 lies at 420 * 1.73 = 727 Hz plus its shift.
  for (std::size_t k = 0; k < partials.size(); ++k)
    partials[k] = 420.0 * (1.0 + 0.73 * k) + 60.0 * noise.unit();
  OnePoleFilter crunch(3000.0f);
  double boom = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    float metal = 0.0f;
    // The decay shrinks from 0.5 s to 0.2 s for the sixth partial. It must stay above zero, which
    // limits this formula to nine partials.
    for (std::size_t k = 0; k < partials.size(); ++k)
      metal += sine(partials[k] * t) * decay(t, 0.5 - 0.06 * static_cast<double>(k));
    const float x = noise.next();
    // Debris: loose clatter for the first half second.
    const float debris = (t < 0.6 && noise.unit() < 0.002f) ? 1.0f : 0.0f;
    // The boom falls from 110 Hz towards 50 Hz.
    boom += (50.0 + 60.0 * std::exp(-t / 0.05)) / kRate;
    out[i] = 0.9f * crunch.lowPass(x) * decay(t, 0.12) + 0.12f * metal + 0.8f * sine(boom) * decay(t, 0.15) +
             0.5f * debris;
  }
  finishOneOff(out, 0.9f);
  return out;
}

std::vector<float> explosion(NoiseSource& noise) {
  std::vector<float> out(framesFor(2.0));
  OnePoleFilter roar(4000.0f), roar2(4000.0f);
  double boom = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The filters close from 4000 Hz towards 200 Hz (about 1600 Hz at 0.35 s), so the blast turns
    // from a roar into a rumble. Both must move together, as they act as one steeper filter.
    if (i % 64 == 0) {
      const auto cutoff = static_cast<float>(200.0 + 3800.0 * std::exp(-t / 0.35));
      roar.setCutoff(cutoff);
      roar2.setCutoff(cutoff);
    }
    boom += (30.0 + 40.0 * std::exp(-t / 0.1)) / kRate;
    // A second value is drawn only when a crackle happens, about one frame in a thousand during
    // the first 1.2 s.
    const float crackle = (t < 1.2 && noise.unit() < 0.001f) ? noise.next() : 0.0f;
    // The factor 2.5 makes up for the level that the two low-pass filters take away.
    out[i] = roar2.lowPass(roar.lowPass(noise.next())) * 2.5f * decay(t, 0.5) + sine(boom) * decay(t, 0.4) +
             0.6f * crackle * decay(t, 0.6);
  }
  finishOneOff(out, 0.95f);
  return out;
}

namespace {

// A gunshot: a crack, a body and a room tail; heavier guns have longer numbers.
std::vector<float> gunshot(NoiseSource& noise, double seconds, double body, double tail, double thumpHz,
                           float thumpLevel) {
  // Returned without normalising or fading, so that the caller can add more sounds first; each
  // caller has to finish it.
  std::vector<float> out(framesFor(seconds));
  OnePoleFilter crack(2500.0f), bodyTone(1400.0f), room(700.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const float x = noise.next();
    // One noise value per frame feeds all three filters, so crack, body and room are bands of the
    // same blast with different decays rather than three separate noises.
    out[i] = crack.highPass(x) * decay(t, 0.012) + 1.2f * bodyTone.lowPass(x) * decay(t, body) +
             thumpLevel * sine(thumpHz * t) * decay(t, 0.04) + 0.8f * room.lowPass(x) * decay(t, tail);
  }
  return out;
}

// Adds up to 30 ms of noise and a 900 Hz knock at `at` seconds, stopping at the buffer's end; a
// start beyond the end adds nothing.
void addClack(std::vector<float>& out, double at, float gain, NoiseSource& noise) {
  const std::size_t first = framesFor(at);
  OnePoleFilter hard(1200.0f);
  for (std::size_t i = 0; i < framesFor(0.03) && first + i < out.size(); ++i) {
    const double t = timeOf(i);
    out[first + i] += gain * (hard.highPass(noise.next()) + 0.5f * sine(900.0 * t)) * decay(t, 0.005);
  }
}

} // namespace

std::vector<float> pistol(NoiseSource& noise) {
  std::vector<float> out = gunshot(noise, 0.4, 0.05, 0.1, 160.0, 0.6f);
  finishOneOff(out, 0.9f);
  return out;
}

std::vector<float> shotgun(NoiseSource& noise) {
  std::vector<float> out = gunshot(noise, 0.8, 0.1, 0.22, 90.0, 1.0f);
  // The pump: two clacks after the blast.
  addClack(out, 0.5, 0.25f, noise);
  addClack(out, 0.6, 0.3f, noise);
  // Comes after the clacks so that they are scaled and faded together with the blast.
  finishOneOff(out, 0.95f);
  return out;
}

std::vector<float> missile(NoiseSource& noise) {
  std::vector<float> out(framesFor(1.6));
  ResonantFilter roar(500.0f, 1.5f);
  OnePoleFilter hiss(3000.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The roar climbs from 500 to 1600 Hz over 1.2 s and stays there.
    if (i % 32 == 0) roar.set(static_cast<float>(500.0 + 1100.0 * std::min(1.0, t / 1.2)), 1.5f);
    const float x = noise.next();
    roar.process(x);
    // Swells for 0.1 s, holds until 1.1 s, then dies away.
    const float env = static_cast<float>(std::min(1.0, t / 0.1)) * (t > 1.1 ? decay(t - 1.1, 0.15) : 1.0f);
    // The 70 Hz thump is outside the envelope, so the launch is heard at once while the roar is
    // still swelling.
    out[i] = env * (0.7f * roar.band() + 0.25f * hiss.highPass(x)) + 0.8f * sine(70.0 * t) * decay(t, 0.05);
  }
  finishOneOff(out, 0.9f);
  return out;
}

std::vector<float> brakeScreech(NoiseSource& noise) {
  std::vector<float> out(framesFor(1.2));
  ResonantFilter squeal(2400.0f, 10.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The squeal sinks from 2450 to 2150 Hz and wavers by 45 Hz nine times a second. The noise
    // filter stays at 2400 Hz, within that range, so hiss and tone blend.
    const double hz = 2450.0 - 300.0 * (t / 1.2) + 45.0 * sine(9.0 * t);
    phase += hz / kRate;
    const float x = noise.next();
    squeal.process(x);
    const float env = static_cast<float>(std::min(1.0, t / 0.05)) * (t > 0.85 ? decay(t - 0.85, 0.1) : 1.0f);
    out[i] = env * (0.6f * sine(phase) + 0.15f * sine(2.0 * phase) + 0.5f * squeal.band());
  }
  finishOneOff(out, 0.7f);
  return out;
}

std::vector<float> click(NoiseSource& noise) {
  std::vector<float> out(framesFor(0.04));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // With a 4 ms decay the click is practically over when the 20 ms fade-out begins halfway
    // through the buffer.
    out[i] = (sine(2000.0 * t) + 0.5f * noise.next()) * decay(t, 0.004);
  }
  finishOneOff(out, 0.7f);
  return out;
}

std::vector<float> typing(NoiseSource& noise) {
  std::vector<float> out(framesFor(1.0));
  double at = 0.01;
  while (at < 0.9) {
    const std::size_t first = framesFor(at);
    // Pitch and loudness are drawn anew for each keystroke, so the keys do not sound identical.
    const double hz = 1800.0 + 800.0 * noise.unit();
    const float gain = 0.6f + 0.4f * noise.unit();
    // A keystroke lasts 50 ms and the next comes at least 90 ms later, so they do not overlap. The
    // last one starts before 0.9 s and so ends inside the buffer.
    for (std::size_t i = 0; i < framesFor(0.05) && first + i < out.size(); ++i) {
      const double t = timeOf(i);
      out[first + i] += gain * ((sine(hz * t) + 0.6f * noise.next()) * decay(t, 0.004) +
                                0.5f * sine(320.0 * t) * decay(t, 0.015));
    }
    // Gaps of 90 to 170 ms give between six and ten keystrokes.
    at += 0.09 + 0.08 * noise.unit();
  }
  finishOneOff(out, 0.7f);
  return out;
}

namespace {

// A few far voices and hand claps behind a cheer.
void addCrowd(std::vector<float>& out, NoiseSource& noise) {
  ResonantFilter murmur(900.0f, 2.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    murmur.process(noise.next());
    const float env = static_cast<float>(std::min(1.0, t / 0.1)) * decay(t, 0.7);
    // A clap is a single loud sample, with a chance of 0.0015 at each frame; the envelope thins
    // the claps out along with the murmur.
    const float clap = noise.unit() < 0.0015f ? noise.next() : 0.0f;
    out[i] += env * (0.25f * murmur.band() + 0.3f * clap);
  }
}

} // namespace

std::vector<float> cheerYeah(NoiseSource& noise) {
  std::vector<float> out(framesFor(1.2));
  addCrowd(out, noise);
  // The second formant falls from 1900 to 1250 Hz while the first rises, the glide from "ye" to
  // "ah". The next voice enters 40 ms later, lower and quieter, so the two are heard as separate
  // people.
  addVoice(out, 0.02, 0.9, 210.0, 290.0, 240.0, Vowel{450.0f, 1900.0f}, Vowel{760.0f, 1250.0f}, 0.8f, noise);
  addVoice(out, 0.06, 0.85, 180.0, 250.0, 205.0, Vowel{480.0f, 1800.0f}, Vowel{740.0f, 1200.0f}, 0.5f, noise);
  finishOneOff(out, 0.85f);
  return out;
}

std::vector<float> cheerWow(NoiseSource& noise) {
  std::vector<float> out(framesFor(1.2));
  addCrowd(out, noise);
  // This voice keeps its rounded vowel nearly still and lets the pitch arch do the work; the
  // second opens its vowel towards the end.
  addVoice(out, 0.02, 1.0, 190.0, 300.0, 170.0, Vowel{380.0f, 750.0f}, Vowel{420.0f, 800.0f}, 0.8f, noise);
  addVoice(out, 0.05, 0.95, 230.0, 330.0, 200.0, Vowel{400.0f, 780.0f}, Vowel{720.0f, 1150.0f}, 0.5f, noise);
  finishOneOff(out, 0.85f);
  return out;
}

std::vector<float> checkpoint(NoiseSource&) {
  std::vector<float> out(framesFor(0.9));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    float bell = 0.0f;
    // Two bell strikes a fifth apart; the 2.76 partial is what makes it a bell.
    for (auto [start, hz] : {std::pair{0.0, 1046.5}, std::pair{0.12, 1568.0}}) {
      const double u = t - start;
      // Skips the second strike until its start at 0.12 s; a negative time has no place in the
      // decay.
      if (u < 0.0) continue;
      // The bell partial fades much faster than the fundamental, so it colours the strike and
      // leaves a plain tone ringing.
      bell += (sine(hz * u) + 0.4f * sine(2.76 * hz * u) * decay(u, 0.08)) * decay(u, 0.3);
    }
    out[i] = bell;
  }
  finishOneOff(out, 0.75f);
  return out;
}

std::vector<float> boost(NoiseSource& noise) {
  std::vector<float> out(framesFor(1.0));
  ResonantFilter rush(300.0f, 2.0f);
  OnePoleFilter soft(1200.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The rush sweeps from 300 to 3000 Hz over the whole second and goes on rising through the
    // fade-out, so the bike seems to pull away.
    if (i % 32 == 0) rush.set(static_cast<float>(300.0 + 2700.0 * t), 2.0f);
    rush.process(noise.next());
    phase += (90.0 + 300.0 * t) / kRate;
    const float env = static_cast<float>(std::min(1.0, t / 0.05)) * (t > 0.7 ? decay(t - 0.7, 0.08) : 1.0f);
    out[i] = env * (0.7f * rush.band() + 0.4f * soft.lowPass(synth::saw(phase)));
  }
  finishOneOff(out, 0.85f);
  return out;
}

std::vector<float> engineRev(NoiseSource& noise) {
  const std::size_t n = framesFor(2.5);
  std::vector<float> out(n);
  OnePoleFilter grit(300.0f);
  const std::vector<float> weights = harmonicWeights(10, 0.9f);
  double phase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    // The two branches meet at 115 Hz (40 + 75 and 55 + 60), so the pitch turns without a jump at
    // 1.1 s and then sinks towards 55 Hz.
    const double t = timeOf(i);
    // Up to a roar, then settling into a fast idle.
    const double hz = t < 1.1 ? 40.0 + 75.0 * (t / 1.1) : 55.0 + 60.0 * std::exp(-(t - 1.1) / 0.35);
    phase += hz / kRate;
    // Tied to the phase, not to the time, so the firing keeps to every second cycle while the revs
    // change.
    const float firing = 0.7f + 0.3f * sine(phase * 0.5);
    out[i] =
        std::tanh(0.6f * firing * (harmonics(phase, weights) + 0.8f * grit.lowPass(noise.next()) * 3.0f));
  }
  // Not finishOneOff: the engine needs a softer start of 50 ms and a fade-out of 300 ms.
  synth::normalise(out, 0.9f);
  synth::fadeIn(out, framesFor(0.05));
  synth::fadeOut(out, framesFor(0.3));
  return out;
}

std::vector<float> pickup(NoiseSource&) {
  std::vector<float> out(framesFor(0.42));
  OnePoleFilter soft(6000.0f);
  static constexpr double kNotes[] = {880.0, 1108.7, 1318.5}; // A, C sharp, E
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // A new note every 70 ms, held at the last: t = 0.10 gives note 1, and t = 0.30 would give 4
    // but is capped at 2.
    const std::size_t note = std::min<std::size_t>(2, static_cast<std::size_t>(t / 0.07));
    phase += kNotes[note] / kRate;
    // The first two notes keep full level; the third, starting at 0.14 s, rings out.
    const float env = note < 2 ? 1.0f : decay(t - 0.14, 0.1);
    out[i] =
        env * soft.lowPass(0.55f * sine(phase) + 0.25f * sine(2.0 * phase) + 0.2f * synth::square(phase));
  }
  finishOneOff(out, 0.75f);
  return out;
}

std::vector<float> magnet(NoiseSource&) {
  std::vector<float> out(framesFor(0.6));
  OnePoleFilter soft(2500.0f);
  double phase = 0.0, wobble = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    wobble += 18.0 / kRate;
    // The pitch climbs from 220 to about 616 Hz at the end, with a wobble of 20 Hz either way, 18
    // times a second, for the pull of the magnet.
    phase += (220.0 + 660.0 * t + 20.0 * sine(wobble)) / kRate;
    const float env = static_cast<float>(std::min(1.0, t / 0.04)) * (t > 0.4 ? decay(t - 0.4, 0.07) : 1.0f);
    out[i] = env * soft.lowPass(0.6f * synth::saw(phase) + 0.4f * sine(2.0 * phase));
  }
  finishOneOff(out, 0.7f);
  return out;
}

} // namespace dr::game::effects
