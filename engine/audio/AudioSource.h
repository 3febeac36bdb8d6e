#pragma once
// What game code plays sound through: one clip at a volume and pitch, optionally looping,
// plus any number of fire-and-forget one-shots, all sent to an AudioOutput.
//
// - play() (re)starts the clip from its beginning; pause()/resume() hold and continue it
//   and every one-shot still sounding; stop() ends them all. A one-shot played while the
//   source is paused waits for resume() (or the next play()).
// - volume, pitch and loop apply at once to what is already playing; a one-shot sounds at
//   its own volume scale times the source volume.
// - A disabled source plays nothing: play() and playOneShot() do nothing, and disabling
//   stops what was playing.
// - "Play on activation": when set, onActivated() (called by whoever activates the
//   owning object) plays the clip.
//
// The output is not owned and must outlive the source. Destroying the source stops its
// voices. Movable, not copyable: two sources never share a voice.

#include "engine/audio/AudioOutput.h"

#include <vector>

namespace dr {

class AudioSource {
public:
  explicit AudioSource(AudioOutput* output = nullptr) : output_(output) {}
  ~AudioSource();
  AudioSource(AudioSource&& other) noexcept;
  AudioSource& operator=(AudioSource&& other) noexcept;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Switching outputs stops everything playing on the old one.
  void setOutput(AudioOutput* output);
  AudioOutput* output() const { return output_; }

  // Takes effect at the next play(); what plays now keeps playing.
  void setClip(ClipRef clip) { clip_ = std::move(clip); }
  const ClipRef& clip() const { return clip_; }
  void setVolume(float volume); // clamped to 0..1
  float volume() const { return volume_; }
  void setPitch(float pitch); // playback rate, clamped to [0, 8]
  float pitch() const { return pitch_; }
  void setLoop(bool loop);
  bool loop() const { return loop_; }
  // Takes effect at the next play() or one-shot.
  void setGroup(SoundGroup group) { group_ = group; }
  SoundGroup group() const { return group_; }
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  void setPlayOnActivation(bool on) { playOnActivation_ = on; }
  bool playOnActivation() const { return playOnActivation_; }

  void play();
  void pause();
  void resume();
  void stop();
  // Plays `clip` once on top of whatever plays, at volumeScale (0..1) times the source volume.
  void playOneShot(const ClipRef& clip, float volumeScale = 1.0f);
  void onActivated();

  // True while the clip or any one-shot sounds, not counting paused ones. Pause-all on the
  // listener does not change it.
  bool isPlaying() const;
  // True while held by pause().
  bool isPaused() const { return paused_; }

private:
  struct OneShot {
    VoiceId id;
    float scale;
  };

  void pruneOneShots();
  void releaseAll();

  AudioOutput* output_;
  ClipRef clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  SoundGroup group_ = SoundGroup::Effects;
  bool enabled_ = true;
  bool playOnActivation_ = false;
  bool paused_ = false;
  VoiceId main_ = kNoVoice;
  std::vector<OneShot> oneShots_;
};

} // namespace dr
