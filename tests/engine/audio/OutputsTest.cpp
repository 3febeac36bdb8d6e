/*
 * Two outputs that need no sound device are driven through the same startVoice call. The silent
 * one keeps real voice positions as game time is fed to it in seconds, so pauses, volumes and clip
 * ends can be checked. The recording one is read back through its log of starts.
 */
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/audio/SilentAudioOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace dr {
namespace {

constexpr double kFrame = 1.0 / 60.0;

ClipRef oneSecond(const char* name) {
  return makeClip(name, std::vector<float>(static_cast<std::size_t>(kAudioSampleRate), 0.25f));
}

TEST(SilentAudioOutput, GameFramesEndAOneSecondClipOnTheSixtiethFrame) {
  SilentAudioOutput out;
  const VoiceId id = out.startVoice({oneSecond("tone")});
  // Stops after 59 of the 60 frames, so the next advance is the one that must end the clip.
  for (int frame = 1; frame < 60; ++frame) out.advance(kFrame);
  EXPECT_TRUE(out.isVoiceActive(id));
  EXPECT_NEAR(out.voicePositionSeconds(id), 59.0 / 60.0, 1e-9);
  out.advance(kFrame);
  EXPECT_FALSE(out.isVoiceActive(id));
}

TEST(SilentAudioOutput, ListenerPauseAndVolumeGovernTheVoices) {
  SilentAudioOutput out;
  const VoiceId id = out.startVoice({oneSecond("tone"), 1.0f, 1.0f, false});
  out.setAllPaused(true);
  // Two seconds of paused time, twice the clip's length, must not end the voice.
  for (int frame = 0; frame < 120; ++frame) out.advance(kFrame);
  EXPECT_TRUE(out.isVoiceActive(id));
  EXPECT_TRUE(out.allPaused());
  out.setAllPaused(false);
  out.setListenerVolume(0.5f);
  EXPECT_FLOAT_EQ(out.listenerVolume(), 0.5f);
  float frame[2];
  out.mix(frame, 1);
  // The clip's constant 0.25 at half listener volume.
  EXPECT_FLOAT_EQ(frame[0], 0.125f);
}

TEST(SilentAudioOutput, IgnoresNonsenseTimeSteps) {
  SilentAudioOutput out;
  const VoiceId id = out.startVoice({oneSecond("tone")});
  // Negative, NaN and zero steps must all leave the position untouched.
  out.advance(-5.0);
  out.advance(std::nan(""));
  out.advance(0.0);
  EXPECT_EQ(out.voicePositionSeconds(id), 0.0);
}

TEST(RecordingAudioOutput, LogsEveryStartWithItsSettings) {
  RecordingAudioOutput out;
  const ClipRef coin = oneSecond("coin");
  out.startVoice({coin, 0.4f, 1.2f, false, true});
  out.startVoice({oneSecond("music"), 0.35f, 1.0f, true, false});
  out.startVoice({coin, 1.0f, 1.0f, false, true});
  // A start without a clip is still logged, as the fourth entry, but marked as not started.
  out.startVoice({nullptr, 1.0f});

  ASSERT_EQ(out.starts().size(), 4u);
  const RecordedStart& first = out.starts()[0];
  EXPECT_EQ(first.clipName, "coin");
  EXPECT_FLOAT_EQ(first.volume, 0.4f);
  EXPECT_FLOAT_EQ(first.pitch, 1.2f);
  EXPECT_TRUE(first.oneShot);
  EXPECT_FALSE(first.loop);
  EXPECT_TRUE(out.starts()[1].loop);
  EXPECT_FALSE(out.starts()[3].started);

  EXPECT_EQ(out.timesStarted("coin"), 2u);
  EXPECT_EQ(out.timesStarted("music"), 1u);
  EXPECT_EQ(out.timesStarted("crash"), 0u);
  // Two starts share the name coin; the later one, at volume 1, must be returned.
  ASSERT_NE(out.lastStartOf("coin"), nullptr);
  EXPECT_FLOAT_EQ(out.lastStartOf("coin")->volume, 1.0f);
  out.clearLog();
  EXPECT_EQ(out.timesStarted("coin"), 0u);
}

} // namespace
} // namespace dr
