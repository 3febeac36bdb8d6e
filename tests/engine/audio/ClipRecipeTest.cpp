// Recipes as the game writes them, made here with the engine's tools alone: a looping rumble, a
// one-off thud and two tunes. What the tools promise holds for any recipe built from them.
#include "engine/audio/ClipRecipe.h"
#include "engine/audio/MusicComposer.h"
#include "engine/audio/OnePoleFilter.h"
#include "engine/audio/SynthKit.h"
#include "tests/engine/audio/ClipChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace dr {
namespace {

// Two seconds of low-passed noise that repeats without a click.
std::vector<float> rumble(NoiseSource& noise) {
  const std::size_t loopFrames = synth::framesFor(2.0);
  std::vector<float> out(loopFrames + synth::framesFor(0.08));
  OnePoleFilter lowPass(300.0f);
  for (float& s : out) s = lowPass.lowPass(noise.next());
  synth::normalise(out, 0.8f);
  synth::makeSeamlessLoop(out, loopFrames);
  return out;
}

// A quarter-second drum hit with a little noise, faded at both ends.
std::vector<float> thud(NoiseSource& noise) {
  std::vector<float> out(synth::framesFor(0.25));
  synth::addKickDrum(out, 0, 1.0f);
  synth::addSnareDrum(out, 0, 0.3f, noise);
  synth::normalise(out, 0.9f);
  synth::fadeIn(out, synth::framesFor(0.001));
  synth::fadeOut(out, synth::framesFor(0.02));
  return out;
}

MusicTrack tune(std::string name, bool loop) {
  MusicTrack t;
  t.name = std::move(name);
  t.bpm = 120.0;
  t.bars = 2;
  t.loop = loop;
  t.tailSeconds = 0.5;
  return t;
}

struct Case {
  const char* label;
  ClipRecipe recipe;
  double seconds;
  bool silentEnds; // one-offs and music start and end at silence; a sounding loop joins itself
};

std::vector<Case> cases() {
  return {{"rumble", ClipRecipe::fromSamples("rumble", rumble, true), 2.0, false},
          {"thud", ClipRecipe::fromSamples("thud", thud, false), 0.25, true},
          {"loopTune", ClipRecipe::fromTrack(tune("loopTune", true)), 4.0, true},
          {"endingTune", ClipRecipe::fromTrack(tune("endingTune", false)), 4.5, true}};
}

class EveryKindOfRecipe : public ::testing::TestWithParam<Case> {};

TEST_P(EveryKindOfRecipe, IsAudibleFiniteInRangeAndOfTheRightLength) {
  const ClipRef clip = GetParam().recipe.make();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), GetParam().recipe.name);
  EXPECT_NEAR(clip->lengthSeconds(), GetParam().seconds, 1e-3);
  const test::ClipLevels levels = test::levelsOf(*clip);
  EXPECT_TRUE(levels.finite);
  EXPECT_GT(levels.rms, 0.01);
  EXPECT_GT(levels.peak, 0.3f);
  EXPECT_LE(levels.peak, 1.0f);
}

TEST_P(EveryKindOfRecipe, JoinsWithoutAClick) {
  const ClipRef clip = GetParam().recipe.make();
  EXPECT_TRUE(GetParam().silentEnds ? test::endsInSilence(*clip) : test::loopsSmoothly(*clip));
}

INSTANTIATE_TEST_SUITE_P(ClipRecipe, EveryKindOfRecipe, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ClipRecipe, NoiseIsSeededByTheNameSoEachRunSoundsTheSame) {
  const ClipRef a = ClipRecipe::fromSamples("thud", thud, false).make();
  const ClipRef b = ClipRecipe::fromSamples("thud", thud, false).make();
  const ClipRef other = ClipRecipe::fromSamples("thud2", thud, false).make();
  ASSERT_EQ(a->frameCount(), b->frameCount());
  EXPECT_TRUE(std::equal(a->samples().begin(), a->samples().end(), b->samples().begin()));
  EXPECT_FALSE(std::equal(a->samples().begin(), a->samples().end(), other->samples().begin()));
}

TEST(ClipRecipe, ATrackLoopsAsItIsWrittenAndRendersAsTheComposerDoes) {
  const MusicTrack track = tune("loopTune", true);
  const ClipRecipe loop = ClipRecipe::fromTrack(track);
  EXPECT_EQ(loop.name, "loopTune");
  EXPECT_TRUE(loop.loops);
  EXPECT_FALSE(ClipRecipe::fromTrack(tune("endingTune", false)).loops);
  const ClipRef mine = loop.make(), composed = MusicComposer::render(track);
  ASSERT_EQ(mine->frameCount(), composed->frameCount());
  EXPECT_TRUE(std::equal(mine->samples().begin(), mine->samples().end(), composed->samples().begin()));
}

} // namespace
} // namespace dr
