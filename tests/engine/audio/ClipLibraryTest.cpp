/*
 * The tests register clip recipes that count their own runs, then compare those counters with what
 * the library's lookups return, so a clip built twice or too early shows up as a wrong number.
 * Here get builds on demand, find only looks at what is already held, and build, buildAll and
 * buildAllInBackground make many clips in one call. Recipes that may run on other threads count in
 * an atomic, the rest in a plain int. The last test leaves the library and checks how AudioClip
 * cleans its samples.
 */
#include "engine/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace dr {
namespace {

// A recipe that counts how often it runs.
ClipRecipe counted(const std::string& name, int& runs, std::size_t frames = 10) {
  // The lambda copies name and frames but refers to runs, so the counter must stay alive for as
  // long as the library may still run the recipe.
  return {name, false, [name, &runs, frames] {
            ++runs;
            return makeClip(name, std::vector<float>(frames, 0.5f));
          }};
}

TEST(ClipLibrary, BuildsLazilyOnlyWhatIsAskedFor) {
  ClipLibrary library;
  int coinRuns = 0, hornRuns = 0;
  library.addRecipe(counted("coin", coinRuns));
  library.addRecipe(counted("horn", hornRuns));
  EXPECT_EQ(library.size(), 0u);
  // A registered recipe is not enough for find: it gives null until something has built the clip.
  EXPECT_EQ(library.find("coin"), nullptr);
  const ClipRef coin = library.get("coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(library.size(), 1u);
  // The second request hands out the same clip rather than building it again.
  EXPECT_EQ(library.get("coin"), coin);
  EXPECT_EQ(library.find("coin"), coin);
  EXPECT_EQ(coinRuns, 1);
  EXPECT_EQ(hornRuns, 0);
  EXPECT_EQ(library.builtNames(), std::vector<std::string>{"coin"});
}

TEST(ClipLibrary, UnknownNamesGiveNullAndAreReportedByBuild) {
  ClipLibrary library;
  int runs = 0;
  library.addRecipe(counted("click", runs));
  library.addRecipe(counted("punch", runs));
  EXPECT_EQ(library.get("kazoo"), nullptr);
  const std::vector<std::string> wanted{"click", "kazoo", "punch", ""};
  const std::vector<std::string> unknown = library.build(wanted);
  // Names without a recipe come back in the order they were asked for, and meeting one does not
  // stop the rest: click and punch are still built, hence a size of 2.
  EXPECT_EQ(unknown, (std::vector<std::string>{"kazoo", ""}));
  EXPECT_EQ(library.size(), 2u);
}

TEST(ClipLibrary, HandMadeClipsAreFoundByNameAndStandInForRecipes) {
  ClipLibrary library;
  library.add(makeClip("beep", {0.1f, 0.2f}));
  // Adding null must change nothing: the clip added just before is still found.
  library.add(nullptr);
  ASSERT_NE(library.find("beep"), nullptr);
  EXPECT_EQ(library.get("beep")->frameCount(), 2u);
  // Before or after its recipe is registered, a hand-made clip wins and the recipe never runs.
  int runs = 0;
  library.add(makeClip("coin", {0.5f}));
  library.addRecipe(counted("coin", runs));
  library.addRecipe(counted("horn", runs));
  library.add(makeClip("horn", {0.5f, 0.5f, 0.5f}));
  // The lengths show which clip won: the hand-made ones have 1 and 3 frames, while counted would
  // have made 10.
  EXPECT_EQ(library.get("coin")->frameCount(), 1u);
  EXPECT_EQ(library.get("horn")->frameCount(), 3u);
  EXPECT_EQ(runs, 0);
}

TEST(ClipLibrary, RecipesKeepTheirFirstPlaceWhenReplaced) {
  ClipLibrary library;
  int oldRuns = 0, newRuns = 0, runs = 0;
  library.addRecipe(counted("a", oldRuns));
  library.addRecipe(counted("b", runs));
  // The second recipe for "a" makes 3 frames instead of the default 10, so the length below tells
  // which of the two ran.
  library.addRecipe(counted("a", newRuns, 3));
  library.addRecipe({"", false, [] { return makeClip("", {0.1f}); }});
  // A recipe without a function to run is refused, so "c" appears neither in the names nor in the
  // lookup below.
  library.addRecipe({"c", false, {}});
  EXPECT_EQ(library.recipeNames(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(library.get("a")->frameCount(), 3u);
  EXPECT_EQ(oldRuns, 0);
  EXPECT_EQ(newRuns, 1);
  EXPECT_EQ(library.recipe("c"), nullptr);
}

TEST(ClipLibrary, BuildAllHoldsEveryRecipeMadeOnce) {
  ClipLibrary library;
  std::atomic<int> runs{0}; // buildAll makes clips on several threads
  for (int i = 0; i < 20; ++i)
    library.addRecipe({"clip" + std::to_string(i), false, [i, &runs] {
                         ++runs;
                         return makeClip("clip" + std::to_string(i), std::vector<float>(10, 0.5f));
                       }});
  // A plain int is enough here: the get below runs this recipe on the test's own thread before
  // buildAll starts, and buildAll must not run it again.
  int coinRuns = 0;
  library.addRecipe(counted("coin", coinRuns));
  library.get("coin");
  library.buildAll();
  EXPECT_EQ(library.size(), 21u);
  EXPECT_EQ(runs.load(), 20);
  EXPECT_EQ(coinRuns, 1); // already built
  for (const std::string& name : library.recipeNames()) EXPECT_NE(library.find(name), nullptr) << name;
}

// In the background: every clip made once, there, and handed over as it is asked for; buildAll()
// waits for the background work instead of making them again.
TEST(ClipLibrary, BackgroundWorkMakesEachClipOnceAndHandsItOver) {
  ClipLibrary library;
  std::atomic<int> runs{0};
  for (int i = 0; i < 16; ++i)
    library.addRecipe({"clip" + std::to_string(i), false, [i, &runs] {
                         ++runs;
                         // Each clip gets its own length, clip3 for instance 103 samples, so a
                         // clip handed over under the wrong name is noticed.
                         return makeClip("clip" + std::to_string(i), std::vector<float>(100 + i, 0.25f));
                       }});
  library.buildAllInBackground();
  library.buildAll();
  EXPECT_EQ(runs.load(), 16);
  // All 16 were made by the background work, so buildAll made none itself.
  EXPECT_EQ(library.madeInBackground(), 16u);
  for (int i = 0; i < 16; ++i) {
    const ClipRef c = library.get("clip" + std::to_string(i));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->samples().size(), static_cast<std::size_t>(100 + i));
  }
  EXPECT_EQ(runs.load(), 16);
}

// Made side by side, the clips are sample for sample what they are made one at a time.
TEST(ClipLibrary, BuildAllMakesTheSameClipsAsOneByOne) {
  // Gives both libraries the same recipes. A recipe's noise is seeded by its name, so the order or
  // thread in which clips are made must not alter a sample.
  auto fill = [](ClipLibrary& l) {
    for (int i = 0; i < 12; ++i)
      l.addRecipe(ClipRecipe::fromSamples(
          "noise" + std::to_string(i),
          [i](NoiseSource& n) {
            std::vector<float> out(2000 + 100 * i);
            for (float& s : out) s = n.next();
            return out;
          },
          false));
  };
  ClipLibrary together, alone;
  fill(together);
  fill(alone);
  together.buildAll();
  for (const std::string& name : alone.recipeNames()) {
    // get builds the clip on the spot, while find only looks, so a clip that buildAll missed shows
    // up as null.
    const ClipRef a = alone.get(name), b = together.find(name);
    ASSERT_NE(b, nullptr) << name;
    // The sizes must match before the comparison, because std::equal with three iterators trusts
    // the second range to be as long as the first.
    ASSERT_EQ(a->samples().size(), b->samples().size()) << name;
    EXPECT_TRUE(std::equal(a->samples().begin(), a->samples().end(), b->samples().begin())) << name;
  }
}

TEST(AudioClip, SanitisesSamples) {
  // NaN and infinity become 0, while finite values are clamped to the range -1 to 1, so 3 turns
  // into 1 and -7 into -1.
  const AudioClip clip("bad", {0.5f, std::nanf(""), 3.0f, -7.0f, std::numeric_limits<float>::infinity()});
  const std::vector<float> expected{0.5f, 0.0f, 1.0f, -1.0f, 0.0f};
  EXPECT_TRUE(std::equal(clip.samples().begin(), clip.samples().end(), expected.begin()));
  EXPECT_DOUBLE_EQ(clip.lengthSeconds(), 5.0 / kAudioSampleRate);
}

} // namespace
} // namespace dr
