/*
 * Short clips with known sample values are started as voices, mixed a few frames at a time, and
 * the output is compared with values worked out by hand. A voice moves on either by mix, which
 * writes sound, or by advance, which only passes time, and both must agree on when it ends.
 * Volumes multiply from voice to group to master before the sum is soft-clipped. Voices are
 * addressed by ids that must stay harmless after the voice has gone.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dr {
namespace {

// 0, 0.01, 0.02, ...: every sample tells where it was read from.
ClipRef ramp(int frames) {
  std::vector<float> s(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = 0.01f * static_cast<float>(i);
  return makeClip("ramp", std::move(s));
}

// A flat clip reads the same at any position before its end, so the output depends only on volumes
// and on how many voices sound.
ClipRef constant(int frames, float value) {
  return makeClip("constant", std::vector<float>(static_cast<std::size_t>(frames), value));
}

// Left channel of `frames` mixed frames; checks that right equals left.
std::vector<float> mixLeft(Mixer& m, int frames) {
  // The buffer starts at a value no mix produces, so a frame that mix fails to write, or merely
  // adds to, is caught.
  std::vector<float> out(static_cast<std::size_t>(frames) * Mixer::kChannels, -99.0f);
  m.mix(out.data(), frames);
  std::vector<float> left;
  for (int f = 0; f < frames; ++f) {
    EXPECT_EQ(out[2 * f], out[2 * f + 1]) << "frame " << f;
    left.push_back(out[2 * f]);
  }
  return left;
}

TEST(Mixer, OneShotAtHalfVolumeAndDoublePitchReadsEverySecondSample) {
  Mixer m;
  const VoiceId id = m.start({ramp(40), 0.5f, 2.0f, false, true});
  ASSERT_NE(id, kNoVoice);
  const std::vector<float> left = mixLeft(m, 24);
  // At pitch 2 the 40 samples last 20 frames. Frame 3 reads sample 6, which is 0.06, and half
  // volume makes it 0.03.
  for (int f = 0; f < 20; ++f) EXPECT_FLOAT_EQ(left[f], 0.5f * 0.01f * 2.0f * f) << "frame " << f;
  for (int f = 20; f < 24; ++f) EXPECT_EQ(left[f], 0.0f) << "frame " << f;
  EXPECT_FALSE(m.isActive(id));
}

TEST(Mixer, FractionalPitchInterpolatesLinearly) {
  Mixer m;
  // Position 2.25 lies a quarter of the way from 0.8 to 0.2, giving 0.65. Position 3.75 lies
  // between the last sample and an assumed zero, so 0.2 shrinks to 0.05.
  m.start({makeClip("steps", {0.0f, 0.4f, 0.8f, 0.2f}), 1.0f, 0.75f});
  const std::vector<float> left = mixLeft(m, 6);
  // Read at 0, 0.75, 1.5, 2.25, 3.0, 3.75 (past the end: towards silence).
  const float expected[] = {0.0f, 0.3f, 0.6f, 0.65f, 0.2f, 0.05f};
  for (int f = 0; f < 6; ++f) EXPECT_NEAR(left[f], expected[f], 1e-6f) << "frame " << f;
}

TEST(Mixer, LoopWrapsAndInterpolatesAcrossTheSeam) {
  Mixer m;
  // The fourth read would be at 4.5, which wraps to 0.5 and gives 0.15. At 3.5 the neighbour of
  // 0.4 is the first sample, 0.1, so the result is 0.25.
  const VoiceId id = m.start({makeClip("four", {0.1f, 0.2f, 0.3f, 0.4f}), 1.0f, 1.5f, true});
  const std::vector<float> left = mixLeft(m, 6);
  // Read at 0, 1.5, 3.0, 0.5 (wrapped), 2.0, 3.5 (between the last and the first sample).
  const float expected[] = {0.1f, 0.25f, 0.4f, 0.15f, 0.3f, 0.25f};
  for (int f = 0; f < 6; ++f) EXPECT_NEAR(left[f], expected[f], 1e-6f) << "frame " << f;
  EXPECT_TRUE(m.isActive(id));
}

TEST(Mixer, PausedVoiceHoldsItsPlaceAndIsSilent) {
  Mixer m;
  const VoiceId id = m.start({ramp(100)});
  // Three frames read samples 0 to 2, so after the pause the voice must go on with sample 3, which
  // is 0.03.
  mixLeft(m, 3);
  m.setPaused(id, true);
  for (float s : mixLeft(m, 5)) EXPECT_EQ(s, 0.0f);
  m.advance(50);
  EXPECT_TRUE(m.isPaused(id));
  m.setPaused(id, false);
  EXPECT_FLOAT_EQ(mixLeft(m, 1)[0], 0.03f);
}

TEST(Mixer, PauseAllSilencesAndFreezesEveryVoice) {
  Mixer m;
  const VoiceId id = m.start({ramp(100)});
  mixLeft(m, 10);
  m.setAllPaused(true);
  for (float s : mixLeft(m, 8)) EXPECT_EQ(s, 0.0f);
  // Far longer than the 100-frame clip, so the voice would have ended if advance ignored the
  // pause.
  m.advance(1000);
  EXPECT_TRUE(m.isActive(id));
  m.setAllPaused(false);
  EXPECT_FLOAT_EQ(mixLeft(m, 1)[0], 0.10f);
}

TEST(Mixer, MasterVolumeScalesTheSum) {
  struct Case {
    float master;
    float expected;
  };
  // A master of 2 gives the same 0.6 as a master of 1, so the volume is capped at 1.
  for (const Case c : {Case{1.0f, 0.6f}, Case{0.5f, 0.3f}, Case{0.0f, 0.0f}, Case{2.0f, 0.6f}}) {
    Mixer m;
    m.start({constant(10, 0.2f)});
    m.start({constant(10, 0.4f)});
    m.setMasterVolume(c.master);
    EXPECT_FLOAT_EQ(mixLeft(m, 1)[0], c.expected) << "master " << c.master;
  }
}

TEST(Mixer, GroupVolumesScaleTheirOwnVoicesUnderTheMaster) {
  struct Case {
    float effects, music, master;
    float expected; // an effect of 0.2 and music of 0.4
  };
  // In the fourth case the effect is muted and the music is 0.4 times 0.5 times 0.5, or 0.1. In
  // the last, -1 counts as 0 and 3 as 1, which leaves the music's 0.4.
  for (const Case c :
       {Case{1.0f, 1.0f, 1.0f, 0.6f}, Case{0.5f, 1.0f, 1.0f, 0.5f}, Case{1.0f, 0.25f, 1.0f, 0.3f},
        Case{0.0f, 0.5f, 0.5f, 0.1f}, Case{-1.0f, 3.0f, 1.0f, 0.4f}}) {
    Mixer m;
    // No group is set here, yet the Effects volume must govern this voice, so Effects is the
    // default.
    VoiceStart effect{constant(10, 0.2f)};
    VoiceStart music{constant(10, 0.4f)};
    music.group = SoundGroup::Music;
    m.start(effect);
    m.start(music);
    m.setGroupVolume(SoundGroup::Effects, c.effects);
    m.setGroupVolume(SoundGroup::Music, c.music);
    m.setMasterVolume(c.master);
    EXPECT_FLOAT_EQ(mixLeft(m, 1)[0], c.expected) << c.effects << " " << c.music << " " << c.master;
  }
}

TEST(Mixer, VoiceEndsAfterItsLengthOverPitch) {
  struct Case {
    int frames;
    float pitch;
    long expectedFrames;
  };
  // The length is frames over pitch, rounded up: 101 at pitch 2 is 50.5, so the voice lasts 51
  // frames.
  for (const Case c : {Case{100, 1.0f, 100}, Case{100, 2.0f, 50}, Case{101, 2.0f, 51}, Case{100, 0.5f, 200},
                       Case{99, 1.5f, 66}}) {
    for (bool byMix : {true, false}) {
      Mixer m;
      const VoiceId id = m.start({constant(c.frames, 0.1f), 1.0f, c.pitch});
      auto step = [&](long frames) {
        if (byMix) {
          mixLeft(m, static_cast<int>(frames));
        } else {
          m.advance(frames);
        }
      };
      // One frame short of the end the voice must still be active, which pins the end to a single
      // frame.
      step(c.expectedFrames - 1);
      EXPECT_TRUE(m.isActive(id)) << c.frames << " frames at pitch " << c.pitch
                                  << (byMix ? " mixed" : " advanced");
      step(1);
      EXPECT_FALSE(m.isActive(id)) << c.frames << " frames at pitch " << c.pitch
                                   << (byMix ? " mixed" : " advanced");
    }
  }
}

TEST(Mixer, LoudSumsAreSoftClippedIntoRange) {
  Mixer m;
  // The four voices add up to 3.6, far outside the output range.
  for (int i = 0; i < 4; ++i) m.start({constant(4, 0.9f)});
  const float loud = mixLeft(m, 1)[0];
  EXPECT_GT(loud, Mixer::kSoftClipKnee);
  EXPECT_LE(loud, 1.0f);
  // The curve is exact below the knee, continuous at it, and keeps the order of loudness.
  EXPECT_EQ(Mixer::softClip(0.5f), 0.5f);
  EXPECT_EQ(Mixer::softClip(-0.9f), -0.9f);
  // Just above 0.9 the curve must hardly have bent, so there is no audible jump.
  EXPECT_NEAR(Mixer::softClip(0.9001f), 0.9001f, 1e-4f);
  EXPECT_LT(Mixer::softClip(1.5f), Mixer::softClip(3.0f));
  EXPECT_LE(Mixer::softClip(1000.0f), 1.0f);
  EXPECT_EQ(Mixer::softClip(-1000.0f), -Mixer::softClip(1000.0f));
  // NaN becomes silence instead of reaching the output.
  EXPECT_EQ(Mixer::softClip(std::nanf("")), 0.0f);
}

TEST(Mixer, RefusesMissingClipsAndIgnoresStaleIds) {
  Mixer m;
  EXPECT_EQ(m.start({nullptr}), kNoVoice);
  EXPECT_EQ(m.start({makeClip("empty", {})}), kNoVoice);
  const VoiceId id = m.start({constant(10, 0.1f)});
  m.stop(id);
  m.setVolume(id, 0.3f);
  m.setPaused(id, true);
  EXPECT_FALSE(m.isActive(id));
  EXPECT_EQ(m.positionSeconds(id), 0.0);
  // The new voice may use the place the stopped one left, but a repeated id would let the old
  // holder control it.
  const VoiceId next = m.start({constant(10, 0.1f)});
  EXPECT_NE(next, id);
}

TEST(Mixer, BadVolumeAndPitchFallBackToSaneValues) {
  Mixer m;
  // Both settings are bad at once, yet the voice starts: silent, and moving at normal speed.
  const VoiceId id = m.start({constant(100, 0.5f), std::nanf(""), std::nanf("")});
  EXPECT_EQ(mixLeft(m, 1)[0], 0.0f); // NaN volume: silent
  m.setVolume(id, 1.0f);
  EXPECT_EQ(mixLeft(m, 1)[0], 0.5f);
  EXPECT_NEAR(m.positionSeconds(id), 2.0 / kAudioSampleRate, 1e-12); // NaN pitch: normal speed
}

TEST(Mixer, FullMixerStealsTheOldestOneShotButNeverALoop) {
  Mixer m;
  // The loop is started first and so is the oldest voice of all; choosing by age alone would steal
  // it.
  const VoiceId music = m.start({constant(10, 0.0f), 1.0f, 1.0f, true});
  const VoiceId firstShot = m.start({constant(10, 0.0f)});
  // Counts from 2 because the music and the first shot already take two places.
  for (std::size_t i = 2; i < Mixer::kMaxVoices; ++i) m.start({constant(10, 0.0f)});
  ASSERT_EQ(m.activeVoiceCount(), Mixer::kMaxVoices);
  const VoiceId newest = m.start({constant(10, 0.0f)});
  EXPECT_NE(newest, kNoVoice);
  EXPECT_TRUE(m.isActive(music));
  EXPECT_FALSE(m.isActive(firstShot));
  EXPECT_EQ(m.activeVoiceCount(), Mixer::kMaxVoices);
}

} // namespace
} // namespace dr
