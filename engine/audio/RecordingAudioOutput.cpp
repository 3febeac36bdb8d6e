/*
 * Logs each start request through the base class's hook and answers queries by scanning that log
 * for a clip name.
 */
#include "engine/audio/RecordingAudioOutput.h"

#include <algorithm>

namespace dr {

void RecordingAudioOutput::onVoiceStarted(const VoiceStart& start, VoiceId id) {
  starts_.push_back(RecordedStart{start.clip ? start.clip->name() : std::string(), start.volume, start.pitch,
                                  start.oneShot, start.loop, id != kNoVoice, start.group});
}

std::size_t RecordingAudioOutput::timesStarted(std::string_view clipName) const {
  return static_cast<std::size_t>(std::count_if(starts_.begin(), starts_.end(), [&](const RecordedStart& s) {
    return s.started && s.clipName == clipName;
  }));
}

// Searches from the newest entry back. The pointer refers into starts_, so a later start or
// clearLog() can invalidate it.
const RecordedStart* RecordingAudioOutput::lastStartOf(std::string_view clipName) const {
  for (auto it = starts_.rbegin(); it != starts_.rend(); ++it)
    if (it->started && it->clipName == clipName) return &*it;
  return nullptr;
}

} // namespace dr
