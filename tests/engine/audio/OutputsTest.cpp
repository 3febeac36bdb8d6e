#include "engine/audio/RecordingAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
  for (int frame = 0; frame < 120; ++frame) out.advance(kFrame);
  EXPECT_TRUE(out.isVoiceActive(id));
  EXPECT_TRUE(out.allPaused());
  out.setAllPaused(false);
  out.setListenerVolume(0.5f);
  EXPECT_FLOAT_EQ(out.listenerVolume(), 0.5f);
  float frame[2];
  out.mix(frame, 1);
  EXPECT_FLOAT_EQ(frame[0], 0.125f);
}

TEST(SilentAudioOutput, IgnoresNonsenseTimeSteps) {
  SilentAudioOutput out;
  const VoiceId id = out.startVoice({oneSecond("tone")});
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
  ASSERT_NE(out.lastStartOf("coin"), nullptr);
  EXPECT_FLOAT_EQ(out.lastStartOf("coin")->volume, 1.0f);
  out.clearLog();
  EXPECT_EQ(out.timesStarted("coin"), 0u);
}

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (hadOld_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

private:
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};

TEST(SdlAudioOutput, WithoutADeviceReportsAndCarriesOnSilently) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  Log log;
  log.setPrinting(false);
  SdlAudioOutput out(&log);
  EXPECT_FALSE(out.deviceOpen());
  EXPECT_FALSE(out.failure().empty());
  EXPECT_TRUE(log.contains("continuing without sound"));

  const VoiceId id = out.startVoice({oneSecond("tone")});
  for (int frame = 0; frame < 59; ++frame) out.advance(kFrame);
  EXPECT_TRUE(out.isVoiceActive(id));
  out.advance(kFrame);
  EXPECT_FALSE(out.isVoiceActive(id));
}

TEST(SdlAudioOutput, PlaysThroughTheDummyDriverWhileTheGameChangesVoices) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudioOutput out;
  if (!out.deviceOpen()) GTEST_SKIP() << "SDL has no dummy audio driver here: " << out.failure();
  EXPECT_EQ(out.driverName(), "dummy");
  // The device thread mixes concurrently; every change below goes through the device lock.
  const VoiceId loop = out.startVoice({oneSecond("engine"), 1.0f, 1.0f, true});
  for (int i = 0; i < 200; ++i) {
    out.setVoicePitch(loop, 0.5f + 0.01f * static_cast<float>(i));
    const VoiceId shot = out.startVoice({oneSecond("shot"), 0.5f});
    out.stopVoice(shot);
  }
  EXPECT_TRUE(out.isVoiceActive(loop));
  // A live device keeps its own time, the game's frames do not move it.
  out.setAllPaused(true);
  const double before = out.voicePositionSeconds(loop);
  out.advance(0.5);
  EXPECT_EQ(out.voicePositionSeconds(loop), before);
}

} // namespace
} // namespace dr
