#pragma once
// Our software mixer: a set of voices, each playing one clip at a volume and a pitch
// (resampled with linear interpolation), optionally looping, optionally paused, under its
// group's volume (effects or music), a master volume and a pause-all switch.
//
// Output format: interleaved stereo float32 at kAudioSampleRate (left, right, left, ...),
// each mono voice heard equally on both channels. The sum passes a soft clipper that is
// exact below kSoftClipKnee and bends smoothly towards +-1 above it, so output never
// leaves [-1, 1].
//
// Time moves only through mix() or advance(); a voice that does not loop ends once its
// read position passes the clip's end, i.e. after ceil(frames / pitch) output frames.
// Not thread-safe: the owner serialises access (a device output takes the device's lock).

#include "engine/audio/VoiceStart.h"

#include <cstddef>
#include <vector>

namespace dr {

class Mixer {
public:
  static constexpr int kChannels = 2;
  static constexpr float kSoftClipKnee = 0.9f;
  // Beyond this many voices the oldest non-looping voice makes room.
  static constexpr std::size_t kMaxVoices = 64;

  // Returns kNoVoice for a missing or empty clip, or when every voice slot loops.
  VoiceId start(const VoiceStart& start);
  void stop(VoiceId id);
  void stopAll();

  void setPaused(VoiceId id, bool paused);
  void setVolume(VoiceId id, float volume);
  void setPitch(VoiceId id, float pitch);
  void setLoop(VoiceId id, bool loop);

  // A voice is active from start() until it ends or is stopped; a paused voice is active.
  bool isActive(VoiceId id) const;
  bool isPaused(VoiceId id) const;
  // Read position in clip seconds; 0 for an unknown voice.
  double positionSeconds(VoiceId id) const;
  std::size_t activeVoiceCount() const { return voices_.size(); }

  // Master (listener) volume 0..1, applied to the sum before clipping.
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }
  // Volume 0..1 of every voice of the group, now and later.
  void setGroupVolume(SoundGroup group, float volume);
  float groupVolume(SoundGroup group) const { return groupVolumes_[static_cast<std::size_t>(group)]; }
  // While everything is paused the output is silence and no voice advances.
  void setAllPaused(bool paused) { allPaused_ = paused; }
  bool allPaused() const { return allPaused_; }

  // Overwrites out[0 .. frames * kChannels) and moves time on by `frames`.
  void mix(float* out, int frames);
  // Moves time on by `frames` as mix() would, without producing sound.
  void advance(long frames);

  static float softClip(float x);

private:
  struct Voice {
    VoiceId id;
    ClipRef clip;
    double position; // in clip frames
    float volume;
    float pitch;
    bool loop;
    bool paused;
    SoundGroup group;
  };

  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  void makeRoom();
  void removeEnded();

  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  float masterVolume_ = 1.0f;
  float groupVolumes_[kSoundGroupCount] = {1.0f, 1.0f};
  bool allPaused_ = false;
  std::vector<float> scratch_;
};

} // namespace dr
