// The race controller: unlocking, pausing and its refusals, distance cash and text, the launcher
// offer after a lost level 8, the revival screen, the victory sequence and leaving the race.

#include "tests/game/DesertRace.h"

#include "engine/audio/AudioOutput.h"
#include "game/camera/PhycamViews.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileRules.h"
#include "game/race/revivePlayer.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// --- Distance cash and the distance text ---

struct DistanceCase {
  // The start lies at z -900 and cash is half the distance covered from there, so z 100 pays (100
  // + 900) / 2 = 500.
  float z;
  int cash;
  // Kilometres are (z + 900) / 1000 with two decimals. Halves go to the even digit here too: 0.025
  // shows as 0.02, but 0.035 as 0.04.
  const char* text;
};

class DistanceCashAt : public ::testing::TestWithParam<DistanceCase> {};

// Both functions take the position as an argument, so the rows need no scene. The z streamed after
// each check names the row that failed.
TEST_P(DistanceCashAt, RoundsHalvesToEvenInSinglePrecision) {
  EXPECT_EQ(endlessmodeGraphics::distanceCashAt(GetParam().z), GetParam().cash) << GetParam().z;
  EXPECT_EQ(endlessmodeGraphics::distanceTextAt(GetParam().z), GetParam().text) << GetParam().z;
}

// The halves that land on an even number below (0.5, 2.5, 12.5) tell rounding to even from
// rounding up, which would pay 1, 3 and 13. The rows 1.5 and 7.5 rule out plain truncation, which
// would pay 1 and 7.
INSTANTIATE_TEST_SUITE_P(HalfWay, DistanceCashAt,
                         ::testing::Values(DistanceCase{-900.0f, 0, "0.00 Km"}, // the start
                                           DistanceCase{-899.0f, 0, "0.00 Km"}, // D 0.5 → 0
                                           DistanceCase{-897.0f, 2, "0.00 Km"}, // D 1.5 → 2
                                           DistanceCase{-895.0f, 2, "0.00 Km"}, // D 2.5 → 2, 0.005 Km → 0.00
                                           DistanceCase{-885.0f, 8, "0.02 Km"}, // D 7.5 → 8, 0.015 → 0.02
                                           DistanceCase{-875.0f, 12, "0.02 Km"}, // D 12.5 → 12, 0.025 → 0.02
                                           DistanceCase{-865.0f, 18, "0.04 Km"}, // 0.035 → 0.04
                                           DistanceCase{-1.0f, 450, "0.90 Km"},  // D 449.5 → 450
                                           DistanceCase{750.0f, 825, "1.65 Km"}));

// Two placements in one race show that the amount is worked out per call: the second must give
// (100 + 900) / 2 = 500 and not repeat the 12 of the first.
TEST(endlessmodeGraphics, DistanceCashFollowsTheBikeAtTheMomentOfTheCall) {
  DesertRace race;
  race.placeBike(-875.0f);
  EXPECT_EQ(race.race().distanceCash(), 12);
  race.placeBike(100.0f);
  EXPECT_EQ(race.race().distanceCash(), 500);
  EXPECT_EQ(race.race().distanceText(), "1.00 Km");
}

// --- Unlocking ---

struct UnlockCase {
  int level;
  int highestUnlocked; // levels 1..this hold "true"
  bool withVideo;      // the level was opened by a rewarded video
  // 0 can stand for "none" because the check loop starts at level 2 and so never matches it.
  int unlocks;         // the level whose key becomes "true"; 0: none
};

class UnlockRule : public ::testing::TestWithParam<UnlockCase> {};

// Completing a level may add one key at most and must leave the others as they were. The row {5,
// 4} therefore expects 2 to 4 still set, 5 still unset and 6 new.
TEST_P(UnlockRule, UnlocksTheNextLevelOnlyFromTheFrontier) {
  const UnlockCase c = GetParam();
  // The profile callback fills the store with the row's keys before levelCompleteFtn reads them.
  // Designated initialisers must keep the order in which the options are declared.
  DesertRace race({.level = c.level, .profile = [c](SettingsStore& s) {
                     for (int i = 1; i <= c.highestUnlocked; ++i) setFlag(s, levelUnlockedKey(i), true);
                     if (c.withVideo) setFlag(s, keys::LevelWithVideo, true);
                   }});
  race.race().levelCompleteFtn();
  for (int i = 2; i <= 30; ++i) {
    // A key is expected if the profile set it or if this win opens it. Checking the whole range
    // also catches a win that opens the wrong level or clears an old key.
    const bool expected = i <= c.highestUnlocked || i == c.unlocks;
    EXPECT_EQ(isFlagSet(race.store, levelUnlockedKey(i)), expected) << "level " << i;
  }
}

// The rows {5, 4} with and without the video differ in that flag alone, so the missing unlock in
// the last row can come from nothing else.
INSTANTIATE_TEST_SUITE_P(Levels, UnlockRule,
                         ::testing::Values(UnlockCase{1, 0, false, 2}, // level 1 always opens 2
                                           UnlockCase{1, 1, false, 2},
                                           UnlockCase{5, 4, false, 6}, // the frontier moves on
                                           UnlockCase{3, 6, false, 0}, // a replay opens nothing
                                           UnlockCase{29, 29, false, 30},
                                           UnlockCase{30, 30, false, 0}, // the last level
                                           UnlockCase{5, 4, true, 0}));  // opened by a video

// There is no level 31 to move to, so the stored level stays at 30 and the player still lands in
// the garage scene. The store is read at once, the scene name after one frame.
TEST(endlessmodeGraphics, NextLevelAfterTheLastStaysOnIt) {
  DesertRace race({.level = 30});
  race.race().levelCompleteFtn();
  race.race().nextLevelFtn();
  EXPECT_EQ(race.store.getInt(keys::levels), 30);
  race.frames(1);
  EXPECT_EQ(race.engine.sceneName(), "bikeSelectLevel 2");
}

// A level opened by a video is a single visit: the next-level button keeps 7 instead of storing 8.
// The flag is written as the text "false", not removed, so the test compares the string.
TEST(endlessmodeGraphics, NextLevelAfterAVideoLevelKeepsTheLevelAndClearsTheFlag) {
  DesertRace race({.level = 7, .profile = [](SettingsStore& s) { setFlag(s, keys::LevelWithVideo, true); }});
  race.race().levelCompleteFtn();
  race.race().nextLevelFtn();
  EXPECT_EQ(race.store.getInt(keys::levels), 7);
  EXPECT_EQ(race.store.getString(keys::LevelWithVideo), "false");
}

TEST(endlessmodeGraphics, NextLevelAdvancesTheStoredLevel) {
  DesertRace race({.level = 7});
  race.race().levelCompleteFtn();
  // The next button belongs to the level-complete panel, which replaces the victory panel about
  // 3.5 seconds after the win. Pressing sooner would miss it.
  race.seconds(3.6f); // the victory panel first
  ASSERT_TRUE(race.press("nextBtn"));
  EXPECT_EQ(race.store.getInt(keys::levels), 8);
  EXPECT_TRUE(shared::bikeSelection::backToMode);
}

// --- Pausing ---

struct PauseCase {
  // Serves twice: in the failure messages and, with its spaces replaced, as the suffix of the
  // test's name. Names must therefore stay unique.
  const char* name;
  bool started;
  bool dead;
  bool steering; // the start camera has ended
  GameMode state;
  GameMode stateAfter;
  bool panelShown;
  // True when the press stores the live score of 400 over the 100 the wallet began with. Resuming
  // writes it as well as pausing.
  bool cashWritten;
};

class PauseRule : public ::testing::TestWithParam<PauseCase> {};

// The back key acts as a toggle between Idle and Pause and leaves the other states alone. A
// refused press must also leave the wallet untouched, yet still counts as one request for an ad.
TEST_P(PauseRule, PausesOnlyARunningRaceAndAlwaysAsksForTheAd) {
  const PauseCase c = GetParam();
  DesertRace race({.cash = 100});
  shared::handleArrow::start = c.started;
  shared::heavyBikeTurnControls::isdead = c.dead;
  shared::tiltControl::startTiltAfterCam = c.steering;
  race.frames(1);
  // Score and state are set after the frame, so that the frame's own updates can't change them
  // before the key is pressed.
  shared::heavyBikeTurnControls::score = 400;
  shared::endlessmodeGraphics::gameMode.assume(c.state);
  // Counted beforehand because the check is about this one press, not about requests made while
  // the race was set up.
  const int mrecBefore = race.ads.requests("mrec");

  race.back();

  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, c.stateAfter) << c.name;
  EXPECT_EQ(race.visible("pausePanel"), c.panelShown) << c.name;
  EXPECT_EQ(race.cash(), c.cashWritten ? 400 : 100) << c.name;
  // No interstitial is available offline, so every press shows the medium rectangle.
  EXPECT_EQ(race.ads.requests("mrec"), mrecBefore + 1) << c.name;
}

// "Before the start camera ends" and "before the race" each differ from "racing" in one flag, and
// the last two rows in the state alone. Each refusal is thus tied to its own cause.
INSTANTIATE_TEST_SUITE_P(
    States, PauseRule,
    ::testing::Values(
        PauseCase{"racing", true, false, true, GameMode::Idle, GameMode::Pause, true, true},
        PauseCase{"paused", true, false, true, GameMode::Pause, GameMode::Idle, false, true},
        PauseCase{"before the start camera ends", true, false, false, GameMode::Idle, GameMode::Idle, false,
                  false},
        PauseCase{"before the race", false, false, true, GameMode::Idle, GameMode::Idle, false, false},
        PauseCase{"dead", true, true, true, GameMode::Revival, GameMode::Revival, false, false},
        PauseCase{"after game over", true, false, true, GameMode::GameOver, GameMode::GameOver, false, false},
        PauseCase{"after level complete", true, false, true, GameMode::LevelComplete, GameMode::LevelComplete,
                  false, false}),
    [](const auto& info) {
      // GoogleTest accepts letters, digits and underscores in a generated name, so "before the
      // race" has to become "before_the_race".
      std::string n = info.param.name;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

// Pausing touches four things: time scale, listener volume, the panels and the medium rectangle.
// Resuming has to undo each of them, or the race would go on silent, frozen or covered.
TEST(endlessmodeGraphics, PauseStopsTimeAndSoundAndResumeBringsThemBack) {
  DesertRace race;
  race.begin();
  race.frames(1);
  ASSERT_TRUE(race.press("pauseBtn"));
  EXPECT_EQ(race.engine.time().scale(), 0.0f);
  EXPECT_EQ(race.audio.listenerVolume(), 0.0f);
  EXPECT_TRUE(race.visible("statsPanel"));
  // The level set-up hid the medium rectangle once already.
  const int hiddenBefore = race.ads.requests("hideMrec");
  ASSERT_TRUE(race.press("resumeBtn"));
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Idle);
  EXPECT_EQ(race.engine.time().scale(), 1.0f);
  EXPECT_EQ(race.audio.listenerVolume(), 1.0f);
  EXPECT_FALSE(race.visible("pausePanel"));
  EXPECT_FALSE(race.visible("statsPanel"));
  EXPECT_EQ(race.ads.requests("hideMrec"), hiddenBefore + 1);
}

TEST(endlessmodeGraphics, BackClosesAnOpenTimerOfferInsteadOfPausing) {
  // With no timers in stock, the slow-motion button opens the offer to get some. That gives the
  // back key something to close.
  DesertRace race({.timers = 0});
  race.begin();
  race.frames(1);
  race.press("slowMotionBtn");
  ASSERT_TRUE(shared::PhycamViews::slowBundleOpened);
  // The open offer takes the key first: it closes and the state stays Idle. A scale of 1
  // afterwards shows that time runs normally again.
  race.back();
  EXPECT_FALSE(shared::PhycamViews::slowBundleOpened);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Idle);
  EXPECT_EQ(race.engine.time().scale(), 1.0f);
}

// --- Game over ---

struct LauncherCase {
  int level;
  bool owned;
  // Concerns the warning box alone. The game-over panel is expected in all rows, with or without
  // the offer.
  bool offered;
};

class LauncherOffer : public ::testing::TestWithParam<LauncherCase> {};

// The offer comes on top of the normal game over, so the panels and the stopped time are checked
// for each row, too.
TEST_P(LauncherOffer, FollowsALostLevelEightWithoutTheLauncher) {
  const LauncherCase c = GetParam();
  DesertRace race({.level = c.level, .profile = [c](SettingsStore& s) {
                     if (c.owned) setFlag(s, keys::missilePurchased, true);
                   }});
  shared::endlessmodeGraphics::gameMode.assume(GameMode::GameOver);
  race.race().gameOverFtn();
  EXPECT_EQ(race.visible("warningBox"), c.offered);
  EXPECT_TRUE(race.visible("gameOverPanel"));
  EXPECT_FALSE(race.visible("gamePlayPanel"));
  EXPECT_EQ(race.engine.time().scale(), 0.0f);
}

// The second row changes ownership and the third the level, so both conditions are shown to be
// needed.
INSTANTIATE_TEST_SUITE_P(Levels, LauncherOffer,
                         ::testing::Values(LauncherCase{8, false, true}, LauncherCase{8, true, false},
                                           LauncherCase{7, false, false}));

TEST(endlessmodeGraphics, TheLauncherIsBoughtWithExactlyItsPrice) {
  DesertRace race({.level = 8});
  shared::endlessmodeGraphics::gameMode.assume(GameMode::GameOver);
  race.race().gameOverFtn();
  // Set after gameOverFtn, so that nothing this call does to the wallet can shift the exact sum.
  race.store.setInt(keys::cash, 70000);
  ASSERT_TRUE(race.press("buyLauncherBtn"));
  EXPECT_EQ(race.cash(), 0);
  EXPECT_EQ(race.store.getString(keys::missilePurchased), "true");
  // Buying also selects the new weapon, so the player needn't visit the garage to equip it.
  EXPECT_EQ(race.store.getInt(keys::pistolSelect), 2);
  EXPECT_FALSE(race.visible("warningBox"));
  EXPECT_FALSE(race.visible("notEnoughCash"));
}

// Together with the previous test this fixes the limit: 70000 buys and 69999 does not. A refusal
// keeps the offer open beneath the notice and takes no cash.
TEST(endlessmodeGraphics, OneShortOfTheLauncherBuysNothing) {
  DesertRace race({.level = 8});
  shared::endlessmodeGraphics::gameMode.assume(GameMode::GameOver);
  race.race().gameOverFtn();
  race.store.setInt(keys::cash, 69999);
  race.press("buyLauncherBtn");
  EXPECT_EQ(race.cash(), 69999);
  EXPECT_FALSE(isFlagSet(race.store, keys::missilePurchased));
  EXPECT_TRUE(race.visible("notEnoughCash"));
  EXPECT_TRUE(race.visible("warningBox"));
}

// The second call stands for a repeated game over in the same race. The total must stay at 1,
// counted on the medium rectangle because no interstitial is available offline.
TEST(endlessmodeGraphics, GameOverAsksForTheInterstitialOncePerRace) {
  DesertRace race;
  shared::endlessmodeGraphics::gameMode.assume(GameMode::GameOver);
  race.race().gameOverFtn();
  race.race().gameOverFtn();
  EXPECT_EQ(race.ads.requests("mrec"), 1);
}

// --- The revival screen ---

TEST(endlessmodeGraphics, TheFirstDeathAlwaysFindsTwoHelmets) {
  // Starting from no helmets shows that the first death raises the stock to 2 by itself. With
  // helmets in hand the offer stays closed.
  DesertRace race({.helmets = 0});
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Revival);
  race.race().revivePlayer();
  EXPECT_EQ(race.store.getInt(keys::helmets), 2);
  EXPECT_EQ(shared::endlessmodeGraphics::reviveCounter, 1);
  EXPECT_TRUE(race.visible("canvas"));
  EXPECT_FALSE(race.visible("bundlePanel"));
}

TEST(endlessmodeGraphics, ALaterDeathWithoutHelmetsOpensTheHelmetOffer) {
  DesertRace race({.helmets = 0});
  // A counter of 1 marks the first death as past, so the free helmets are not given again and the
  // empty stock opens the offer. The countdown is held meanwhile.
  shared::endlessmodeGraphics::reviveCounter = 1;
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Revival);
  race.race().revivePlayer();
  EXPECT_EQ(race.store.getInt(keys::helmets), 0);
  EXPECT_TRUE(race.visible("bundlePanel"));
  EXPECT_TRUE(shared::revivePlayer::stopTimer);
}

// --- Level complete ---

TEST(endlessmodeGraphics, VictoryRunsInRealTimeAndRotatesItsSounds) {
  DesertRace race({.level = 3});
  shared::endlessmodeGraphics::gameMode.assume(GameMode::LevelComplete);
  race.race().levelCompleteFtn();
  EXPECT_TRUE(race.visible("victoryPanel"));
  EXPECT_FALSE(race.visible("levelCompletePanel"));
  EXPECT_FALSE(race.visible("gamePlayPanel"));
  // The panel change is bracketed: not yet at 3.4 seconds, done at 3.6. The gap leaves room for
  // frame steps.
  race.seconds(3.4f);
  EXPECT_FALSE(race.visible("levelCompletePanel"));
  race.seconds(0.2f);
  EXPECT_TRUE(race.visible("levelCompletePanel"));
  EXPECT_FALSE(race.visible("victoryPanel"));
  const RecordedStart* clip = race.audio.lastStartOf("victory1");
  // Asserted, not just expected, because the next check reads through the pointer.
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->volume, 0.5f);
  EXPECT_EQ(race.ads.requests("mrec"), 1);
  // This brings the total to 5.1 seconds after the win, by which time the listener is muted and
  // the review has been requested.
  race.seconds(1.5f);
  EXPECT_EQ(race.audio.listenerVolume(), 0.0f);
  EXPECT_EQ(race.ads.requests("review"), 1); // level 3 asks for a review
}

// Four wins are the fewest that show the wrap: the fourth must play the first sound again.
TEST(endlessmodeGraphics, VictorySoundsRotateOverThreeWins) {
  const char* expected[] = {"victory1", "victory2", "victory3", "victory1"};
  int counter = 0; // the run's count, carried over the races (each race here starts a fresh run)
  for (int win = 0; win < 4; ++win) {
    DesertRace race({.level = 4});
    // Has to follow the construction of the race, which starts a fresh run, and precede
    // levelCompleteFtn, which picks the sound for this win.
    ConstAndVarClass::victoryCounter = counter;
    race.race().levelCompleteFtn();
    race.seconds(3.6f);
    EXPECT_EQ(race.audio.timesStarted(expected[win]), 1u) << "win " << win + 1;
    EXPECT_EQ(race.ads.requests("review"), 0); // level 4 asks for no review
    counter = ConstAndVarClass::victoryCounter;
  }
  // The count wraps after three wins, so four wins leave 1 and not 4.
  EXPECT_EQ(counter, 1);
}

// --- Leaving ---

TEST(endlessmodeGraphics, RestartReloadsTheRaceAndMenuOpensTheLevelMap) {
  DesertRace race;
  // The scene is called "desert" before and after a restart, so the name alone can't prove a
  // reload. The load count can.
  const auto loads = race.engine.sceneLoadCount();
  race.race().restartFtn();
  race.frames(1);
  EXPECT_EQ(race.engine.sceneName(), "desert");
  EXPECT_EQ(race.engine.sceneLoadCount(), loads + 1);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Idle);
  race.race().menuFtn();
  race.frames(1);
  EXPECT_EQ(race.engine.sceneName(), "bikeSelectLevel 2");
  // This button is reachable at once just because the menu leads straight to the level map. The
  // presses that follow walk the whole way back into a race.
  EXPECT_TRUE(race.press("levelBtn1")) << "the garage opens on its level map";
  EXPECT_TRUE(race.press("playBtn"));
  race.seconds(1.5f);
  EXPECT_TRUE(race.press("tapToContinueBtn"));
  race.frames(1);
  EXPECT_EQ(race.engine.sceneName(), "desert");
}

// A paused race has a volume of 0 as well. The state and the time scale are checked so that this
// silence comes from the setting and not from a pause.
TEST(endlessmodeGraphics, RaceStartSilencesTheSceneWhenSoundIsOff) {
  DesertRace race({.profile = [](SettingsStore& s) { s.setInt(keys::SoundOff, 1); }});
  EXPECT_EQ(race.audio.listenerVolume(), 0.0f);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Idle);
  EXPECT_EQ(race.engine.time().scale(), 1.0f);
}

} // namespace
