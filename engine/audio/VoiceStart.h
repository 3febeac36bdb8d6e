#pragma once
// What a voice is started with. Shared by the mixer and every audio output.

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace dr {

// Names one playing voice; 0 never names a voice. Ids are not reused, so a stale id
// simply finds nothing.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// Which volume slider a voice answers to.
enum class SoundGroup { Effects, Music };
inline constexpr int kSoundGroupCount = 2;

struct VoiceStart {
  ClipRef clip;
  float volume = 1.0f; // 0..1, clamped
  float pitch = 1.0f;  // playback rate: 2 is an octave up and half as long; clamped to [0, 8]
  bool loop = false;
  bool oneShot = false; // fire-and-forget effect; only recorded, the mixer treats it like any voice
  bool paused = false;  // start held, e.g. to resume later
  SoundGroup group = SoundGroup::Effects;
};

} // namespace dr
