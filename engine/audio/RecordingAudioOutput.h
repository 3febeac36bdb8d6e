#pragma once
// A silent output that also writes down every voice start, for tests that ask
// "did the coin sound play, how loud, how often".

#include "engine/audio/SilentAudioOutput.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dr {

struct RecordedStart {
  std::string clipName; // "" when started without a clip
  float volume;         // as requested, before clamping
  float pitch;
  bool oneShot;
  bool loop;
  bool started; // false when the mixer refused (no clip, empty clip, no free voice)
  SoundGroup group;
};

class RecordingAudioOutput : public SilentAudioOutput {
public:
  // Every start request, oldest first, including refused ones.
  const std::vector<RecordedStart>& starts() const { return starts_; }
  // Starts that made a voice for the clip of this name.
  std::size_t timesStarted(std::string_view clipName) const;
  // The last successful start of that clip, or nullptr.
  const RecordedStart* lastStartOf(std::string_view clipName) const;
  void clearLog() { starts_.clear(); }

protected:
  void onVoiceStarted(const VoiceStart& start, VoiceId id) override;

private:
  std::vector<RecordedStart> starts_;
};

} // namespace dr
