/*
 * Plays clips through an output that records each start and moves only when a test advances it, so
 * lengths can be checked to the frame. A source starts voices in the output, and the tests look at
 * both sides: what the source says of itself and which voices or starts the output counts. At 60
 * frames a second the coin lasts 30 frames and the music 120, before pitch.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioOutput.h"

#include <gtest/gtest.h>

#include <vector>

namespace dr {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Each sample is 0.1, so a mixed level shows directly how much of each clip is heard.
ClipRef clipOf(const char* name, double seconds) {
  return makeClip(name, std::vector<float>(static_cast<std::size_t>(seconds * kAudioSampleRate), 0.1f));
}

void runFrames(AudioOutput& out, int frames) {
  for (int i = 0; i < frames; ++i) out.advance(kFrame);
}

class AudioSourceTest : public ::testing::Test {
protected:
  // Must outlive the sources, which hold a pointer to it and give up their voices when destroyed.
  // The sources are locals of the tests, so they go first.
  RecordingAudioOutput out;
  ClipRef music = clipOf("music", 2.0);
  ClipRef coin = clipOf("coin", 0.5);
};

TEST_F(AudioSourceTest, PlaysItsClipUntilItEnds) {
  AudioSource source(&out);
  source.setClip(coin);
  source.setVolume(0.7f);
  source.setPitch(2.0f);
  source.play();
  EXPECT_TRUE(source.isPlaying());
  // The pointer is null when no such clip was started, hence the ASSERT before it is used.
  const RecordedStart* start = out.lastStartOf("coin");
  ASSERT_NE(start, nullptr);
  EXPECT_FLOAT_EQ(start->volume, 0.7f);
  EXPECT_FLOAT_EQ(start->pitch, 2.0f);
  EXPECT_FALSE(start->oneShot);
  // 0.5 s at double speed lasts 15 frames.
  runFrames(out, 14);
  EXPECT_TRUE(source.isPlaying());
  runFrames(out, 1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnUntilStopped) {
  AudioSource source(&out);
  source.setClip(music);
  source.setLoop(true);
  source.play();
  // 600 frames are 10 s, five times the length of the clip.
  runFrames(out, 600);
  EXPECT_TRUE(source.isPlaying());
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(out.activeVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PauseHoldsAndResumeContinues) {
  AudioSource source(&out);
  source.setClip(coin);
  source.play();
  runFrames(out, 10);
  source.pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  // Far more than the 20 frames the coin has left, so it would have ended if the pause let time
  // pass.
  runFrames(out, 100);
  source.resume();
  EXPECT_TRUE(source.isPlaying());
  // 30 frames in all: 10 before the pause, 20 after.
  runFrames(out, 19);
  EXPECT_TRUE(source.isPlaying());
  runFrames(out, 1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  AudioSource source(&out);
  source.setClip(coin);
  source.play();
  runFrames(out, 20);
  // Replaces the running voice instead of adding a second one. The 29 frames that follow would
  // have run past the end if the first 20 still counted.
  source.play();
  EXPECT_EQ(out.timesStarted("coin"), 2u);
  EXPECT_EQ(out.activeVoiceCount(), 1u);
  runFrames(out, 29);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAtTheirShareOfTheSourceVolume) {
  AudioSource source(&out);
  source.setClip(music);
  source.setVolume(0.5f);
  source.play();
  source.playOneShot(coin, 0.4f);
  const RecordedStart* shot = out.lastStartOf("coin");
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(shot->oneShot);
  // Source volume times one-shot volume: 0.5 * 0.4 = 0.2.
  EXPECT_FLOAT_EQ(shot->volume, 0.2f);
  EXPECT_EQ(out.activeVoiceCount(), 2u);
  // stop() silences one-shots too.
  source.stop();
  EXPECT_EQ(out.activeVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ASourceInTheMusicGroupAnswersToTheMusicVolume) {
  AudioSource track(&out);
  track.setGroup(SoundGroup::Music);
  track.setClip(music);
  track.play();
  AudioSource effects(&out);
  effects.playOneShot(coin);
  // Mixes a single stereo frame and returns its first channel.
  const auto level = [this] {
    float frame[2];
    out.mix(frame, 1);
    return frame[0];
  };
  // Music and coin add up: 0.1 + 0.1. With the music group at 0 only the coin's 0.1 remains, and
  // with effects at half the sum is 0.1 + 0.05.
  EXPECT_FLOAT_EQ(level(), 0.2f);
  out.setGroupVolume(SoundGroup::Music, 0.0f);
  EXPECT_FLOAT_EQ(level(), 0.1f);
  out.setGroupVolume(SoundGroup::Effects, 0.5f);
  out.setGroupVolume(SoundGroup::Music, 1.0f);
  EXPECT_FLOAT_EQ(level(), 0.15f);
  EXPECT_FLOAT_EQ(out.groupVolume(SoundGroup::Effects), 0.5f);
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlaying) {
  AudioSource source(&out);
  source.playOneShot(coin);
  EXPECT_TRUE(source.isPlaying());
  runFrames(out, 30);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndDisablingStopsIt) {
  AudioSource source(&out);
  source.setClip(music);
  source.play();
  source.setEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  // Calls on a disabled source are dropped: the start counts below stay at no coin and one music.
  source.play();
  source.playOneShot(coin);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(out.timesStarted("coin"), 0u);
  EXPECT_EQ(out.timesStarted("music"), 1u);
  source.setEnabled(true);
  source.play();
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlaysOnActivationOnlyWhenAskedTo) {
  AudioSource quiet(&out), eager(&out);
  quiet.setClip(music);
  eager.setClip(coin);
  eager.setPlayOnActivation(true);
  // Called by hand, as no engine runs here to activate the sources.
  quiet.onActivated();
  eager.onActivated();
  EXPECT_FALSE(quiet.isPlaying());
  EXPECT_TRUE(eager.isPlaying());
}

TEST_F(AudioSourceTest, MissingClipOrOutputIsHarmless) {
  AudioSource noClip(&out);
  noClip.play();
  noClip.playOneShot(nullptr);
  EXPECT_FALSE(noClip.isPlaying());
  // Made without an output, so there is nowhere to start a voice and each call must do nothing.
  AudioSource noOutput;
  noOutput.setClip(coin);
  noOutput.play();
  noOutput.pause();
  noOutput.resume();
  EXPECT_FALSE(noOutput.isPlaying());
  EXPECT_EQ(out.starts().size(), 0u);
}

TEST_F(AudioSourceTest, DestroyingOrMovingASourceKeepsVoicesAccountedFor) {
  {
    AudioSource source(&out);
    source.setClip(music);
    source.setLoop(true);
    source.play();
    // The voice passes to the new source. It must be counted once while both objects exist and be
    // gone after both are destroyed.
    AudioSource moved(std::move(source));
    EXPECT_TRUE(moved.isPlaying());
    EXPECT_EQ(out.activeVoiceCount(), 1u);
  }
  EXPECT_EQ(out.activeVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ListenerPauseLeavesSourcesPlaying) {
  AudioSource source(&out);
  source.setClip(coin);
  source.play();
  out.setAllPaused(true);
  // Over three times the coin's length. Unlike pause() on the source, this halt leaves isPlaying()
  // true, and the coin still has its full 30 frames to run.
  runFrames(out, 100);
  EXPECT_TRUE(source.isPlaying());
  out.setAllPaused(false);
  runFrames(out, 30);
  EXPECT_FALSE(source.isPlaying());
}

} // namespace
} // namespace dr
