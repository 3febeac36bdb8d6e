/*
 * Runs SdlAudioOutput against SDL drivers picked through SDL_AUDIODRIVER: a name SDL does not
 * know, then "dummy". The variable has to be set before the output is constructed, so each test
 * declares its ScopedEnv first. Being declared first, it is also destroyed last, after the output
 * has gone.
 */
#include "engine/backends/SdlAudioOutput.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace dr {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The clip holds kAudioSampleRate equal samples, so it lasts one second at normal pitch.
ClipRef oneSecond(const char* name) {
  return makeClip(name, std::vector<float>(static_cast<std::size_t>(kAudioSampleRate), 0.25f));
}

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    // hadOld_ tells a variable set to empty from one not set at all.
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
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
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
  // 59 frames make about 0.983 s, just short of the clip's end; the 60th completes the second.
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
