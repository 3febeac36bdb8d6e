#pragma once
// The common body of our outputs: an AudioOutput kept as the state of one Mixer.
// Subclasses decide where the mixed sound goes; a subclass whose mixer runs on another
// thread overrides lock()/unlock() to guard every state change.

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"

namespace dr {

class MixingAudioOutput : public AudioOutput {
public:
  VoiceId startVoice(const VoiceStart& start) override;
  void stopVoice(VoiceId id) override;
  void setVoicePaused(VoiceId id, bool paused) override;
  void setVoiceVolume(VoiceId id, float volume) override;
  void setVoicePitch(VoiceId id, float pitch) override;
  void setVoiceLoop(VoiceId id, bool loop) override;
  bool isVoiceActive(VoiceId id) const override;
  bool isVoicePaused(VoiceId id) const override;

  void setListenerVolume(float volume) override;
  float listenerVolume() const override;
  void setGroupVolume(SoundGroup group, float volume) override;
  float groupVolume(SoundGroup group) const override;
  void setAllPaused(bool paused) override;
  bool allPaused() const override;

  // Moves the mixer on by `seconds`, carrying fractions of a frame to the next call so
  // that 60 frames of 1/60 s are exactly kAudioSampleRate frames. Negative or non-finite
  // values are ignored.
  void advance(double seconds) override;

  // Pulls interleaved stereo float frames, as the sound card would (tests, benches, capture).
  void mix(float* out, int frames);
  std::size_t activeVoiceCount() const;
  double voicePositionSeconds(VoiceId id) const;

protected:
  virtual void lock() const {}
  virtual void unlock() const {}
  // Called with the lock held; the recording output hooks in here.
  virtual void onVoiceStarted(const VoiceStart&, VoiceId) {}
  // mix() for a caller that already holds the lock (the sound card's callback).
  void mixLocked(float* out, int frames) { mixer_.mix(out, frames); }

private:
  struct Guard {
    explicit Guard(const MixingAudioOutput& out) : out(out) { out.lock(); }
    ~Guard() { out.unlock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    const MixingAudioOutput& out;
  };

  Mixer mixer_;
  double frameCarry_ = 0.0;
};

} // namespace dr
