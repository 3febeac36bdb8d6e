#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipRecipes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace dr {
namespace {

TEST(ClipLibrary, BuildsLazilyOnlyWhatIsAskedFor) {
  ClipLibrary library;
  EXPECT_EQ(library.size(), 0u);
  EXPECT_EQ(library.find("coin"), nullptr);
  const ClipRef coin = library.get("coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(library.size(), 1u);
  // The second request hands out the same clip rather than building it again.
  EXPECT_EQ(library.get("coin"), coin);
  EXPECT_EQ(library.find("coin"), coin);
  EXPECT_EQ(library.builtNames(), std::vector<std::string>{"coin"});
}

TEST(ClipLibrary, UnknownNamesGiveNullAndAreReportedByBuild) {
  ClipLibrary library;
  EXPECT_EQ(library.get("kazoo"), nullptr);
  const std::vector<std::string> wanted{"click", "kazoo", "punch", ""};
  const std::vector<std::string> unknown = library.build(wanted);
  EXPECT_EQ(unknown, (std::vector<std::string>{"kazoo", ""}));
  EXPECT_EQ(library.size(), 2u);
}

TEST(ClipLibrary, HandMadeClipsAreFoundByName) {
  ClipLibrary library;
  library.add(makeClip("beep", {0.1f, 0.2f}));
  library.add(nullptr);
  ASSERT_NE(library.find("beep"), nullptr);
  EXPECT_EQ(library.get("beep")->frameCount(), 2u);
  // A hand-made clip may stand in for a recipe of the same name.
  library.add(makeClip("coin", {0.5f}));
  EXPECT_EQ(library.get("coin")->frameCount(), 1u);
}

TEST(ClipLibrary, BuildAllHoldsEveryRecipe) {
  ClipLibrary library;
  library.buildAll();
  EXPECT_EQ(library.size(), ClipRecipes::names().size());
  for (const std::string& name : ClipRecipes::names()) EXPECT_NE(library.find(name), nullptr) << name;
}

TEST(AudioClip, SanitisesSamples) {
  const AudioClip clip("bad", {0.5f, std::nanf(""), 3.0f, -7.0f, std::numeric_limits<float>::infinity()});
  const std::vector<float> expected{0.5f, 0.0f, 1.0f, -1.0f, 0.0f};
  EXPECT_TRUE(std::equal(clip.samples().begin(), clip.samples().end(), expected.begin()));
  EXPECT_DOUBLE_EQ(clip.lengthSeconds(), 5.0 / kAudioSampleRate);
}

} // namespace
} // namespace dr
