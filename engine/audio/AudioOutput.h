#pragma once
// Where sound goes: the backend behind every AudioSource. One output per application,
// owned by the engine; it must outlive every source that talks to it.
//
// The listener lives here too: a global volume (0..1) over everything, and pause-all; and the
// volumes of the effects and the music under it.
//
// The game loop calls advance(frameSeconds) once per frame. Backends without a sound card
// (silent, recording, or a device output whose device did not open) move their voices on by
// exactly that much, so one-off sounds end at the same frame on every headless run; a live
// device keeps its own time and ignores it.

#include "engine/audio/VoiceStart.h"

namespace dr {

class AudioOutput {
public:
  virtual ~AudioOutput() = default;

  // kNoVoice when nothing could start (no clip, empty clip, no free voice).
  virtual VoiceId startVoice(const VoiceStart& start) = 0;
  virtual void stopVoice(VoiceId id) = 0;
  virtual void setVoicePaused(VoiceId id, bool paused) = 0;
  virtual void setVoiceVolume(VoiceId id, float volume) = 0;
  virtual void setVoicePitch(VoiceId id, float pitch) = 0;
  virtual void setVoiceLoop(VoiceId id, bool loop) = 0;
  // Started and neither ended nor stopped; paused voices count as active.
  virtual bool isVoiceActive(VoiceId id) const = 0;
  virtual bool isVoicePaused(VoiceId id) const = 0;

  virtual void setListenerVolume(float volume) = 0;
  virtual float listenerVolume() const = 0;
  // The player's volume sliders, 0..1 each, under the listener volume.
  virtual void setGroupVolume(SoundGroup group, float volume) = 0;
  virtual float groupVolume(SoundGroup group) const = 0;
  virtual void setAllPaused(bool paused) = 0;
  virtual bool allPaused() const = 0;

  // Game time passed since the last frame, in seconds.
  virtual void advance(double seconds) = 0;
};

} // namespace dr
