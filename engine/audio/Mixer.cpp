/*
 * Holds the sounding voices and sums them into interleaved stereo. start() adds a voice at
 * position 0, the setters change it by id, and mix() reads each clip from a fractional position
 * that moves on by the pitch for every output frame. advance() moves the same positions without
 * producing sound. Both finish with removeEnded(), after which the id of an ended voice is no
 * longer found and setters ignore it.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace dr {

namespace {

float sanitiseVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float sanitisePitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.0f, 8.0f) : 1.0f; }

} // namespace

VoiceId Mixer::start(const VoiceStart& start) {
  // Empty clips are kept out here because mix() and advance() wrap positions with fmod by the clip
  // length, which must not be 0.
  if (!start.clip || start.clip->frameCount() == 0) return kNoVoice;
  if (voices_.size() >= kMaxVoices) {
    // Steal the oldest voice that will end anyway; loops are usually music or engines.
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    if (oldest == voices_.end()) return kNoVoice;
    voices_.erase(oldest);
  }
  Voice v{nextId_++,  start.clip,   0.0,        sanitiseVolume(start.volume), sanitisePitch(start.pitch),
          start.loop, start.paused, start.group};
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void Mixer::stop(VoiceId id) {
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Mixer::stopAll() { voices_.clear(); }

Mixer::Voice* Mixer::find(VoiceId id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void Mixer::setPaused(VoiceId id, bool paused) {
  if (Voice* v = find(id)) v->paused = paused;
}

void Mixer::setVolume(VoiceId id, float volume) {
  if (Voice* v = find(id)) v->volume = sanitiseVolume(volume);
}

void Mixer::setPitch(VoiceId id, float pitch) {
  if (Voice* v = find(id)) v->pitch = sanitisePitch(pitch);
}

void Mixer::setLoop(VoiceId id, bool loop) {
  if (Voice* v = find(id)) v->loop = loop;
}

bool Mixer::isActive(VoiceId id) const { return find(id) != nullptr; }

bool Mixer::isPaused(VoiceId id) const {
  const Voice* v = find(id);
  return v && v->paused;
}

double Mixer::positionSeconds(VoiceId id) const {
  const Voice* v = find(id);
  return v ? v->position / kAudioSampleRate : 0.0;
}

void Mixer::setMasterVolume(float volume) { masterVolume_ = sanitiseVolume(volume); }

void Mixer::setGroupVolume(SoundGroup group, float volume) {
  groupVolumes_[static_cast<std::size_t>(group)] = sanitiseVolume(volume);
}

// Leaves levels up to the knee unchanged and bends louder ones towards 1 without a jump. A knee of
// 0.8, for example, would turn 1.0 into 0.8 + 0.2 * tanh(1), about 0.95.
float Mixer::softClip(float x) {
  if (!std::isfinite(x)) return 0.0f;
  const float ax = std::fabs(x);
  if (ax <= kSoftClipKnee) return x;
  const float room = 1.0f - kSoftClipKnee;
  const float bent = kSoftClipKnee + room * std::tanh((ax - kSoftClipKnee) / room);
  return std::copysign(bent, x);
}

void Mixer::removeEnded() {
  std::erase_if(voices_, [](const Voice& v) {
    return !v.loop && v.position >= static_cast<double>(v.clip->frameCount());
  });
}

void Mixer::mix(float* out, int frames) {
  if (frames <= 0) return;
  const auto count = static_cast<std::size_t>(frames);
  if (allPaused_) {
    // The buffer must still be filled with silence; positions stay where they are.
    std::fill(out, out + count * kChannels, 0.0f);
    return;
  }
  scratch_.assign(count, 0.0f);
  float* acc = scratch_.data();
  for (Voice& v : voices_) {
    if (v.paused) continue;
    const float* s = v.clip->samples().data();
    const std::size_t n = v.clip->frameCount();
    const double end = static_cast<double>(n);
    const double step = v.pitch;
    const float gain = v.volume * groupVolume(v.group);
    double pos = v.position;
    for (std::size_t f = 0; f < count; ++f) {
      if (pos >= end) {
        if (!v.loop) break;
        // fmod rather than one subtraction, since a step can span several lengths: a 3-frame loop
        // at pitch 8 goes from 0 to 8, which wraps to 2.
        pos = std::fmod(pos, end);
      }
      // Blends the two samples around the position: 2.25 gives three quarters of sample 2 and one
      // quarter of sample 3.
      const auto i = static_cast<std::size_t>(pos);
      const float frac = static_cast<float>(pos - static_cast<double>(i));
      const float a = s[i];
      // Past the last sample a loop reads on from its start; a one-off fades into silence.
      const float b = i + 1 < n ? s[i + 1] : (v.loop ? s[0] : 0.0f);
      acc[f] += (a + (b - a) * frac) * gain;
      pos += step;
    }
    // Wrapped before storing, so a loop switched off before the next call still plays on to its
    // end.
    if (v.loop && pos >= end) pos = std::fmod(pos, end);
    v.position = pos;
  }
  for (std::size_t f = 0; f < count; ++f) {
    const float y = softClip(acc[f] * masterVolume_);
    out[2 * f] = y;
    out[2 * f + 1] = y;
  }
  removeEnded();
}

void Mixer::advance(long frames) {
  if (frames <= 0 || allPaused_) return;
  for (Voice& v : voices_) {
    if (v.paused) continue;
    const double end = static_cast<double>(v.clip->frameCount());
    // With pitch 2, 100 frames move a voice by 200 samples; a 150-frame loop that began at 0 then
    // stands at 50.
    v.position += static_cast<double>(v.pitch) * static_cast<double>(frames);
    if (v.loop && v.position >= end) v.position = std::fmod(v.position, end);
  }
  removeEnded();
}

} // namespace dr
