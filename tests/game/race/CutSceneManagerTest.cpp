// The level intro: which set-piece opens which level, with its look-at camera and music; the dummy
// dressed in the player's outfit; the race set up exactly once, when the dummy lands, or at
// creation on the levels without an intro.

#include "tests/game/DesertRace.h"

#include "engine/audio/SoundEmitter.h"
#include "game/content/IntroEntries.h"
#include "game/core/ConstAndVarClass.h"
#include "game/race/CameraLookTarget.h"
#include "game/race/CutSceneManager.h"
#include "game/race/CutSceneTextureWork.h"
#include "game/track/LevelController.h"

#include <gtest/gtest.h>

#include <string>

using namespace dr;
using namespace dr::game;
using dr::test::DesertOptions;
using dr::test::DesertRace;

namespace {

// Reads the static instance on each call, so it needs a living race and follows the newest one;
// don't keep the reference from one race to the next.
CutSceneManager& intro() { return *CutSceneManager::instance; }
// The search covers inactive objects too, so the emitter is found whatever state the intro has
// left it in.
SoundEmitter& introMusic(DesertRace& race) {
  return *race.engine.findIncludingInactive("SoundManager/genericSourceForLoop")->get<SoundEmitter>();
}

struct EntryCase {
  int level;
  int entry; // -1: no intro
  Vec3 look;
};

// Look-at offsets from the dummy, compared exactly with what intros::lookOffset returns for the
// level.
const Vec3 kSide{2.0f, 0.3f, -1.0f};
const Vec3 kBehind{1.0f, 0.3f, 1.5f};

class Entries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entries, PlaceTheLevelsSetPieceWithItsMusic) {
  const EntryCase c = GetParam();
  DesertRace race({.level = c.level, .playIntro = true});
  EXPECT_EQ(intro().entry, c.entry);
  EXPECT_EQ(intros::lookOffset(c.level), c.look);
  // Exactly the chosen set-piece may be active. With entry -1 no index matches, so this same loop
  // demands that all of them are off.
  for (int e = 0; e < intros::kEntries; ++e)
    EXPECT_EQ(intro().totalEntriesObj[static_cast<std::size_t>(e)]->activeSelf(), e == c.entry) << e;
  // Levels without an intro are ready for racing straight after creation. The return is needed as
  // well: the checks below use the entry as an index, which -1 cannot be.
  if (c.entry < 0) {
    EXPECT_TRUE(LevelController::instance->afterCutSceneDone);
    EXPECT_FALSE(introMusic(race).source().isPlaying());
    return;
  }
  // While the intro plays, the real player stays hidden and the race is not yet set up.
  EXPECT_FALSE(LevelController::instance->afterCutSceneDone);
  EXPECT_FALSE(LevelController::instance->player->activeSelf());
  // The clip number is the entry, not the level: level 3 opens entry 2 and so plays introMusic2.
  EXPECT_EQ(introMusic(race).clipName(), "introMusic" + std::to_string(c.entry));
  EXPECT_FLOAT_EQ(introMusic(race).source().volume(), 0.35f);
  EXPECT_TRUE(introMusic(race).source().isPlaying());
  // The dummy rides under the bike-1 anchor of the entry.
  EXPECT_EQ(intro().dummy()->parent(), intro().vehiclePosEntryWise[static_cast<std::size_t>(c.entry)]);
}

// Several levels share one set-piece, for example 1, 10 and 22 with entry 0. Entry 6 is the one
// seen from behind; the levels without an intro still report the side offset.
INSTANTIATE_TEST_SUITE_P(
    Levels, Entries,
    ::testing::Values(EntryCase{1, 0, kSide}, EntryCase{10, 0, kSide}, EntryCase{22, 0, kSide},
                      EntryCase{2, 1, kSide}, EntryCase{11, 1, kSide}, EntryCase{3, 2, kSide},
                      EntryCase{25, 2, kSide}, EntryCase{4, 3, kSide}, EntryCase{19, 3, kSide},
                      EntryCase{5, 4, kSide}, EntryCase{30, 4, kSide}, EntryCase{6, 5, kSide},
                      EntryCase{17, 5, kSide}, EntryCase{7, 6, kBehind}, EntryCase{21, 6, kBehind},
                      EntryCase{27, 6, kBehind}, EntryCase{8, -1, kSide}, EntryCase{9, -1, kSide},
                      EntryCase{12, -1, kSide}, EntryCase{16, -1, kSide}, EntryCase{18, -1, kSide},
                      EntryCase{20, -1, kSide}, EntryCase{23, -1, kSide}, EntryCase{24, -1, kSide},
                      EntryCase{26, -1, kSide}, EntryCase{28, -1, kSide}, EntryCase{29, -1, kSide}));

// Follows the intro through its phases "entry", "released" and "landed", checking at each what is
// on, what is off and which sounds have started.
TEST(CutSceneManager, TheRaceIsSetUpOnceWhenTheDummyLands) {
  DesertRace race({.level = 1, .playIntro = true});
  SceneObject& look = *intro().cameraLookTarget;
  EXPECT_FALSE(look.activeSelf());
  // The entry rides for 3 s; then the dummy is released, the look-at camera follows it.
  race.seconds(2.9f);
  EXPECT_EQ(intro().phase, "entry");
  // Brings the total to 3.05 s, just past the 3 s ride. The phase is asserted because the checks
  // after it make sense only once the dummy is released.
  race.seconds(0.15f);
  ASSERT_EQ(intro().phase, "released");
  EXPECT_FALSE(introMusic(race).source().isPlaying());
  EXPECT_EQ(race.audio.timesStarted("engineRev"), 1u);
  EXPECT_TRUE(look.activeSelf());
  // The look-at object gets one frame to take its place beside the dummy before the offset is
  // measured.
  race.frames(1);
  const Vec3 offset = look.transform().position() - intro().dummy()->transform().position();
  // These are the x and z of the side offset that level 1 uses; the small tolerance allows for
  // movement within the frame.
  EXPECT_NEAR(offset.x, 2.0f, 0.05f);
  EXPECT_NEAR(offset.z, -1.0f, 0.05f);
  EXPECT_FALSE(LevelController::instance->afterCutSceneDone);

  // Steps frame by frame and stops at the landing, so the checks below see the state right after
  // it. The limit of 120 frames turns a missing landing into a failure instead of an endless loop.
  for (int frame = 0; frame < 120 && intro().phase != "landed"; ++frame) race.frames(1);
  ASSERT_EQ(intro().phase, "landed");
  EXPECT_TRUE(ConstAndVarClass::instance->cutSceneFinish);
  EXPECT_TRUE(LevelController::instance->afterCutSceneDone);
  EXPECT_TRUE(LevelController::instance->player->activeSelf());
  EXPECT_FALSE(intro().dummy()->activeSelf());
  EXPECT_FALSE(look.activeSelf());
  // This count is the baseline for the repeated call below: setting up the race a second time
  // would start the music again and make it 2.
  EXPECT_EQ(race.audio.timesStarted("raceMusic0"), 1u);
  // A second landing report changes nothing.
  intro().finishIntro();
  race.frames(1);
  EXPECT_EQ(race.audio.timesStarted("raceMusic0"), 1u);
  // The set-piece goes a second after the release.
  race.seconds(1.0f);
  EXPECT_FALSE(intro().totalEntriesObj[0]->activeSelf());
}

// Level 3 would play introMusic2, so the test checks both that nothing is playing now and that
// this clip was not started earlier.
TEST(CutSceneManager, WithMusicOffTheIntroIsSilent) {
  DesertRace race(
      {.level = 3, .profile = [](SettingsStore& s) { s.setInt(keys::MusicOff, 1); }, .playIntro = true});
  EXPECT_FALSE(introMusic(race).source().isPlaying());
  EXPECT_EQ(race.audio.timesStarted("introMusic2"), 0u);
}

// The first three fields are the stored choices; the last two are the material name and shirt
// number expected from them.
struct DressCase {
  int bikeCount;
  const char* bikeColor;
  const char* shirtColor;
  const char* bikeMat;
  int bikerMat;
};

class Dressing : public ::testing::TestWithParam<DressCase> {};

TEST_P(Dressing, TheDummyWearsThePlayersOutfit) {
  const DressCase c = GetParam();
  // The outfit is written to the settings through the profile hook, because the dummy is already
  // dressed when the constructor returns and no frame runs before the checks.
  DesertRace race({.level = 2,
                   .bikeCount = c.bikeCount,
                   .profile =
                       [&c](SettingsStore& s) {
                         s.setString(keys::bikeColor, c.bikeColor);
                         s.setString(keys::shirtColor, c.shirtColor);
                       },
                   .playIntro = true});
  const CutSceneTextureWork& dress = *intro().dummy()->get<CutSceneTextureWork>();
  // The model name joins the bike type and the stored colour, so bike 2 in blue is "harleyblue".
  // The colour is used as stored, even where the material has another name.
  EXPECT_EQ(dress.bike, std::string(c.bikeCount == 2 ? "harley" : "heavy") + c.bikeColor);
  EXPECT_EQ(dress.bikeMat, c.bikeMat);
  EXPECT_EQ(dress.bikerMat, c.bikerMat);
}

// The first three outfits translate directly, and shirt10 makes sure that both digits are read.
// The last two cover the exceptions: orange uses the Yellow material, and both shirt11 and vest
// end up with shirt 1.
INSTANTIATE_TEST_SUITE_P(Outfits, Dressing,
                         ::testing::Values(DressCase{1, "red", "shirt4", "Red", 4},
                                           DressCase{1, "black", "shirt10", "Black", 10},
                                           DressCase{2, "blue", "shirt1", "Blue", 1},
                                           DressCase{1, "orange", "shirt11", "Yellow", 1},
                                           DressCase{2, "grey", "vest", "Grey", 1}));

} // namespace

namespace {

struct LandingCase {
  int level;
  int bikeCount;
};

class EveryEntry : public ::testing::TestWithParam<LandingCase> {};

// Only the landing counts here: each set-piece has to bring either dummy down and set up the race,
// whatever path it takes.
TEST_P(EveryEntry, LandsOnTheRoadWithEitherBike) {
  const LandingCase c = GetParam();
  DesertRace race({.level = c.level, .bikeCount = c.bikeCount, .playIntro = true});
  EXPECT_EQ(intro().dummy()->name(), "dummyBike" + std::to_string(c.bikeCount));
  // Waits for at most 360 frames, which must cover the 3 s ride as well as the fall after it.
  for (int frame = 0; frame < 6 * 60 && intro().phase != "landed"; ++frame) race.frames(1);
  EXPECT_EQ(intro().phase, "landed");
  EXPECT_TRUE(LevelController::instance->afterCutSceneDone);
}

// Levels 1 to 7 open entries 0 to 6 in order, so these fourteen cases pair each set-piece with
// both bikes.
INSTANTIATE_TEST_SUITE_P(Entries, EveryEntry,
                         ::testing::Values(LandingCase{1, 1}, LandingCase{2, 1}, LandingCase{3, 1},
                                           LandingCase{4, 1}, LandingCase{5, 1}, LandingCase{6, 1},
                                           LandingCase{7, 1}, LandingCase{1, 2}, LandingCase{2, 2},
                                           LandingCase{3, 2}, LandingCase{4, 2}, LandingCase{5, 2},
                                           LandingCase{6, 2}, LandingCase{7, 2}));

} // namespace

namespace {

TEST(CutSceneManager, BackInTheForegroundAsksForTheAppOpenAdUnlessAFullScreenAdJustShowed) {
  // Each pass builds a new race, so the count of ad requests starts from zero and only the flag
  // for a recent full-screen ad differs.
  for (bool justShown : {false, true}) {
    DesertRace race(DesertOptions{.level = 1, .playIntro = true});
    race.ads.appOpenAvailable = true;
    shared::splash::splashInter = false;
    shared::AdMediation::rewardonce = justShown;
    // Going to the background and coming back is one pair of calls; together they may cause one
    // request at most.
    race.engine.sendAppPause(true);
    race.engine.sendAppPause(false);
    EXPECT_EQ(race.ads.requests("appOpen"), justShown ? 0 : 1) << justShown;
  }
}

} // namespace
