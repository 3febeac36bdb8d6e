// The game's sounds as the components ask for them: every name registered in the clip library,
// each clip audible, in range, as long as its use needs, and joining its neighbours without a click.
#include "game/content/GameSounds.h"
#include "engine/audio/ClipLibrary.h"
#include "game/content/MusicCatalogue.h"
#include "tests/engine/audio/ClipChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace dr::game {
namespace {

// One row of expectations for a sound. The two lengths bound the clip's duration, and equal ones
// pin it to within a millisecond. The loop flag must match the recipe's, and it also helps choose
// which end check the clip gets.
struct Sound {
  const char* name;
  double minSeconds;
  double maxSeconds;
  bool loops;
};

// Every name a component, a scene or a content table plays, and the ones kept for what is to come
// (menu music, coin, guns, typing).
constexpr Sound kSounds[] = {
    {"heavyBikeEngine", 1.0, 1.0, true},
    {"harleyEngine", 1.0, 1.0, true},
    {"wind", 4.0, 4.0, true},
    {"coin", 0.03, 3.0, false},
    {"punch", 0.03, 3.0, false},
    {"kick", 0.03, 3.0, false},
    {"grunt", 0.03, 3.0, false},
    {"crash", 0.03, 3.0, false},
    {"explosion", 0.03, 3.0, false},
    {"pistol", 0.03, 3.0, false},
    {"shotgun", 0.03, 3.0, false},
    {"missile", 0.03, 3.0, false},
    {"batSwing", 0.03, 3.0, false},
    {"axeSwing", 0.03, 3.0, false},
    {"carHit", 0.03, 3.0, false},
    {"brakeScreech", 0.03, 3.0, false},
    {"click", 0.03, 3.0, false},
    {"typing", 0.03, 3.0, false},
    {"cheerYeah", 0.03, 3.0, false},
    {"cheerWow", 0.03, 3.0, false},
    {"checkpoint", 0.03, 3.0, false},
    {"boost", 0.03, 3.0, false},
    {"engineRev", 0.03, 3.0, false},
    {"raceMusic0", 30.0, 36.0, true},
    {"raceMusic1", 30.0, 36.0, true},
    {"raceMusic2", 30.0, 36.0, true},
    {"raceMusic3", 30.0, 36.0, true},
    {"raceMusic4", 30.0, 36.0, true},
    {"menuMusic", 30.0, 36.0, true},
    {"introMusic0", 3.0, 6.0, false},
    {"introMusic1", 3.0, 6.0, false},
    {"introMusic2", 3.0, 6.0, false},
    {"introMusic3", 3.0, 6.0, false},
    {"introMusic4", 3.0, 6.0, false},
    {"introMusic5", 3.0, 6.0, false},
    {"introMusic6", 3.0, 6.0, false},
    {"victory1", 2.0, 4.0, false},
    {"victory2", 2.0, 4.0, false},
    {"victory3", 2.0, 4.0, false},
    {"pickup", 0.03, 3.0, false},
    {"magnet", 0.03, 3.0, false},
    // The attackers'.
    {"rotor", 2.0, 2.0, true},
    {"fire", 3.0, 3.0, true},
    {"jeepHit", 0.03, 3.0, false},
    {"warning", 0.03, 3.0, false},
};

// The library is filled once, on the first call, and the tests here share it. A static local
// avoids depending on the order in which globals are initialised.
ClipLibrary& gameSounds() {
  static ClipLibrary library = [] {
    ClipLibrary l;
    registerGameSounds(l);
    return l;
  }();
  return library;
}

// Comparing sets catches a missing name as well as an extra one, so adding a sound to the game
// means adding a row to the table too.
TEST(GameSounds, EveryNameTheGamePlaysIsRegisteredAndNothingElse) {
  std::set<std::string> expected;
  for (const Sound& s : kSounds) expected.insert(s.name);
  const std::vector<std::string>& names = gameSounds().recipeNames();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
  // A set swallows duplicates, so a name registered twice shows only as a list longer than the
  // set.
  EXPECT_EQ(names.size(), expected.size()) << "a name registered twice";
  // Race loops are numbered 0 to 4, so 5 is the first number past the end, and an unknown name
  // must yield null.
  EXPECT_EQ(gameSounds().recipe("raceMusic5"), nullptr);
}

class EverySound : public ::testing::TestWithParam<Sound> {};

TEST_P(EverySound, IsAudibleFiniteInRangeAndOfTheRightLength) {
  const Sound& sound = GetParam();
  const ClipRecipe* recipe = gameSounds().recipe(sound.name);
  ASSERT_NE(recipe, nullptr);
  EXPECT_EQ(recipe->loops, sound.loops);
  const ClipRef clip = gameSounds().get(sound.name);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), sound.name);
  // The slack of 0.001 s allows for rounding to whole frames. The rotor, with both bounds at 2.0,
  // passes from 1.999 to 2.001 seconds.
  EXPECT_GE(clip->lengthSeconds(), sound.minSeconds - 1e-3);
  EXPECT_LE(clip->lengthSeconds(), sound.maxSeconds + 1e-3);
  const test::ClipLevels levels = test::levelsOf(*clip);
  EXPECT_TRUE(levels.finite);
  // Peak alone would accept a single spike in a silent clip, so the average level is tested as
  // well.
  EXPECT_GT(levels.rms, 0.01);
  EXPECT_GT(levels.peak, 0.3f);
  // Headroom: the mixer adds several of these at once.
  EXPECT_LE(levels.peak, 0.96f);
}

TEST_P(EverySound, JoinsWithoutAClick) {
  const ClipRef clip = gameSounds().get(GetParam().name);
  ASSERT_NE(clip, nullptr);
  // Music, looping or not, is written to start and end at silence.
  const bool silentEnds = !GetParam().loops || findMusicTrack(GetParam().name);
  // A one-shot such as "coin" must end in silence, and so must a loop found in the music
  // catalogue. Any other loop is checked for a smooth seam instead, since fading to silence would
  // be heard as a gap on each pass.
  EXPECT_TRUE(silentEnds ? test::endsInSilence(*clip) : test::loopsSmoothly(*clip));
}

// The sound's name becomes the suffix of the test's name, so table names must be unique and hold
// only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(GameSounds, EverySound, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against two variants ending up with the same recipe. The measure is the mean absolute
// difference between samples at the same index.
TEST(GameSounds, VariantsSoundDifferent) {
  for (auto [a, b] : {std::pair{"cheerYeah", "cheerWow"}, std::pair{"victory1", "victory2"},
                      std::pair{"victory2", "victory3"}, std::pair{"pistol", "shotgun"},
                      std::pair{"heavyBikeEngine", "harleyEngine"}}) {
    const ClipRef x = gameSounds().get(a);
    const ClipRef y = gameSounds().get(b);
    // The clips may differ in length, so only the stretch both have is compared. If one were
    // empty, the division below would give NaN and the expectation would fail.
    const std::size_t n = std::min(x->frameCount(), y->frameCount());
    double difference = 0.0;
    for (std::size_t i = 0; i < n; ++i) difference += std::fabs(x->samples()[i] - y->samples()[i]);
    EXPECT_GT(difference / static_cast<double>(n), 0.01) << a << " vs " << b;
  }
}

TEST(MusicCatalogue, EveryRaceLoopHasItsOwnKeyAndTempo) {
  std::set<std::pair<int, double>> seen;
  for (int i = 0; i < 5; ++i) {
    const MusicTrack* t = findMusicTrack("raceMusic" + std::to_string(i));
    ASSERT_NE(t, nullptr) << i;
    EXPECT_TRUE(t->loop);
    // The remainder by 12 drops the octave, so tonic notes 45 and 57 both count as key 9. The
    // insertion reports false when a key and tempo pair has been seen before.
    EXPECT_TRUE(seen.insert({t->tonicNote % 12, t->bpm}).second) << t->name;
  }
  std::set<double> tempos;
  for (const auto& [key, bpm] : seen) tempos.insert(bpm);
  // Distinct pairs could still share a tempo and differ only in key, so the tempos are counted on
  // their own.
  EXPECT_EQ(tempos.size(), 5u);
}

} // namespace
} // namespace dr::game
