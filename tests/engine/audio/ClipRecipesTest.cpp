/*
 * Every built-in recipe is synthesised and measured for length, level and clean joins, with the
 * recipe list itself supplying the test parameters, so a new recipe is tested as soon as it is
 * listed. The expected length is chosen from the name alone. Further tests pin down names that
 * must exist, that repeated synthesis gives equal samples, and that variants differ audibly. The
 * last one reads the music catalogue directly and compares keys and tempos without rendering
 * anything.
 */
#include "engine/audio/ClipRecipes.h"
#include "engine/audio/MusicCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace dr {
namespace {

// Both ends are allowed; equal ends demand one exact length, within the test's tolerance.
struct Span {
  double minSeconds;
  double maxSeconds;
};

// With a start position of 0, rfind can match only at the beginning, so the rest of the string is
// not searched.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

Span expectedLength(const std::string& name) {
  if (name == "heavyBikeEngine" || name == "harleyEngine") return {1.0, 1.0};
  if (name == "wind") return {4.0, 4.0};
  if (startsWith(name, "raceMusic") || name == "menuMusic") return {8.0, 16.0};
  if (startsWith(name, "introMusic")) return {3.0, 6.0};
  if (startsWith(name, "victory")) return {2.0, 4.0};
  // A name that matches none of the cases above lands here, so a new recipe longer than 3 seconds
  // needs a case of its own.
  return {0.03, 3.0};
}

class EveryRecipe : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryRecipe, IsAudibleFiniteInRangeAndOfTheRightLength) {
  const ClipRef clip = ClipRecipes::synthesise(GetParam());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), GetParam());
  const Span span = expectedLength(GetParam());
  // The millisecond of slack on either side absorbs rounding to whole frames.
  EXPECT_GE(clip->lengthSeconds(), span.minSeconds - 1e-3);
  EXPECT_LE(clip->lengthSeconds(), span.maxSeconds + 1e-3);

  double energy = 0.0;
  float peak = 0.0f;
  for (float s : clip->samples()) {
    // Stops at the first bad sample. std::max keeps the old peak when the new value is NaN, so the
    // peak alone would hide it.
    ASSERT_TRUE(std::isfinite(s));
    peak = std::max(peak, std::fabs(s));
    energy += static_cast<double>(s) * s;
  }
  const double rms = std::sqrt(energy / static_cast<double>(clip->frameCount()));
  EXPECT_GT(rms, 0.01);
  EXPECT_GT(peak, 0.3f);
  // Headroom: the mixer adds several of these at once.
  EXPECT_LE(peak, 0.96f);
}

TEST_P(EveryRecipe, JoinsWithoutAClick) {
  const ClipRef clip = ClipRecipes::synthesise(GetParam());
  ASSERT_NE(clip, nullptr);
  const auto s = clip->samples();
  // Race music loops yet must still begin and end at silence, so being music outweighs the loop
  // flag in the choice below.
  const bool isMusic = findMusicTrack(GetParam()) != nullptr;
  if (!ClipRecipes::loops(GetParam()) || isMusic) {
    // One-offs and music start and end at silence, so they join anything, themselves included.
    EXPECT_LT(std::fabs(s.front()), 0.01f);
    EXPECT_LT(std::fabs(s.back()), 0.01f);
    return;
  }
  // A sounding loop: the step from the last sample back to the first is no bigger than
  // the steps the sound takes anyway.
  float largestStep = 0.0f;
  for (std::size_t i = 0; i + 1 < s.size(); ++i)
    largestStep = std::max(largestStep, std::fabs(s[i + 1] - s[i]));
  // If the largest step inside the clip is 0.05, a last sample of 0.02 and a first of 0.06 pass,
  // since the jump is 0.04.
  EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);
}

// The recipe name becomes the test's name unchanged, and GoogleTest accepts only letters, digits
// and underscores there, without duplicates.
INSTANTIATE_TEST_SUITE_P(ClipRecipes, EveryRecipe, ::testing::ValuesIn(ClipRecipes::names()),
                         [](const auto& info) { return info.param; });

TEST(ClipRecipes, CoverTheGamesSoundsAndMusic) {
  for (const char* name :
       {"heavyBikeEngine", "harleyEngine", "wind",       "coin",       "punch",       "kick",
        "grunt",           "crash",        "explosion",  "pistol",     "shotgun",     "missile",
        "brakeScreech",    "click",        "typing",     "cheerYeah",  "cheerWow",    "victory1",
        "victory2",        "victory3",     "raceMusic0", "raceMusic4", "introMusic0", "introMusic6"})
    EXPECT_TRUE(ClipRecipes::has(name)) << name;
  EXPECT_FALSE(ClipRecipes::has("raceMusic5"));
  EXPECT_FALSE(ClipRecipes::has(""));
  EXPECT_EQ(ClipRecipes::synthesise("no such sound"), nullptr);
  EXPECT_TRUE(ClipRecipes::loops("harleyEngine"));
  EXPECT_TRUE(ClipRecipes::loops("raceMusic2"));
  EXPECT_FALSE(ClipRecipes::loops("introMusic2"));
  EXPECT_FALSE(ClipRecipes::loops("coin"));
}

TEST(ClipRecipes, AreDeterministic) {
  for (const char* name : {"heavyBikeEngine", "crash", "raceMusic2", "introMusic3"}) {
    const ClipRef a = ClipRecipes::synthesise(name);
    const ClipRef b = ClipRecipes::synthesise(name);
    // Equal lengths are required first, so that std::equal cannot read past the end of b.
    ASSERT_EQ(a->frameCount(), b->frameCount()) << name;
    EXPECT_TRUE(std::equal(a->samples().begin(), a->samples().end(), b->samples().begin())) << name;
  }
}

TEST(ClipRecipes, VariantsSoundDifferent) {
  for (auto [a, b] : {std::pair{"cheerYeah", "cheerWow"}, std::pair{"victory1", "victory2"},
                      std::pair{"victory2", "victory3"}, std::pair{"pistol", "shotgun"},
                      std::pair{"heavyBikeEngine", "harleyEngine"}}) {
    const ClipRef x = ClipRecipes::synthesise(a);
    const ClipRef y = ClipRecipes::synthesise(b);
    // The two clips may differ in length, so only the part they share is compared.
    const std::size_t n = std::min(x->frameCount(), y->frameCount());
    double difference = 0.0;
    for (std::size_t i = 0; i < n; ++i) difference += std::fabs(x->samples()[i] - y->samples()[i]);
    // The mean absolute difference per sample must exceed 0.01, so a few stray samples are not
    // enough to count as another sound.
    EXPECT_GT(difference / static_cast<double>(n), 0.01) << a << " vs " << b;
  }
}

TEST(MusicCatalogue, EveryRaceLoopHasItsOwnKeyAndTempo) {
  std::set<std::pair<int, double>> seen;
  for (int i = 0; i < 5; ++i) {
    const MusicTrack* t = findMusicTrack("raceMusic" + std::to_string(i));
    ASSERT_NE(t, nullptr) << i;
    EXPECT_TRUE(t->loop);
    // The remainder by 12 drops the octave: notes 45 and 57 both give 9 and count as the same key.
    // insert reports false for a pair already seen.
    EXPECT_TRUE(seen.insert({t->tonicNote % 12, t->bpm}).second) << t->name;
  }
  // The pairs alone would let two loops share a tempo in different keys; this demands five
  // different tempos as well.
  std::set<double> tempos;
  for (const auto& [key, bpm] : seen) tempos.insert(bpm);
  EXPECT_EQ(tempos.size(), 5u);
}

} // namespace
} // namespace dr
