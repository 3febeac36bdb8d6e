// Finish detection and celebration, and the level set-up's own timed goals.

#include "tests/game/DesertRace.h"

#include "engine/physics/BoxCollider.h"
#include "game/content/LevelTable.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileRules.h"
#include "game/core/RacePorts.h"
#include "game/player/turnLevelcontrols.h"
#include "game/track/LevelController.h"
#include "game/track/desertTrack.h"
#include "tests/game/FieldAccess.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// These tests bring a race to its finish or to a timed goal and then read the flags that the game
// leaves behind. Track builds a race on one level, begins it and runs a frame, so the track and
// level set-up are live when a test starts. The finish is reached by placing the bike, by calling
// finishCheck() or through a trigger, and playOnce turns false once the check has run. The outcome
// lands in static flags for level clear or time over. The timed goals are driven by setting
// timeCounter close to its limit and running a few frames.
struct Track : DesertRace {
  explicit Track(int level = 3) : DesertRace({.level = level}) {
    begin();
    frames(1);
  }
  desertTrack& track() { return *desertTrack::instance; }
  // The level is taken from the track itself, so the marker is the one that the running check
  // uses.
  float finishZ() { return levels::finishZ(track().levelNo); }
};

// The distance past the finish marker, and whether the check must have run there.
struct PastCase {
  float past;
  bool checked;
};

class FinishLine : public ::testing::TestWithParam<PastCase> {};

TEST_P(FinishLine, IsCheckedOneUnitPastTheMarker) {
  Track race;
  // Stop the bike from moving on by itself: the check reads where it is placed.
  race.bike().get<RigidBody>()->setKinematic(true);
  race.placeBike(race.finishZ() + GetParam().past);
  race.frames(1);
  // playOnce is true while the check is still to come, hence the negation.
  EXPECT_EQ(race.track().playOnce, !GetParam().checked) << GetParam().past;
  EXPECT_EQ(shared::heavyBikeTurnControls::levelClear, GetParam().checked) << GetParam().past;
}

// 0.99 and 1.0 bracket the limit, which is inclusive.
INSTANTIATE_TEST_SUITE_P(Distances, FinishLine,
                         ::testing::Values(PastCase{0.0f, false}, PastCase{0.99f, false},
                                           PastCase{1.0f, true}, PastCase{5.0f, true}));

TEST(desertTrack, TheCelebrationTakesAFinishViewAndCompletesTheLevelThreeSecondsLater) {
  Track race(4);
  race.track().finishCheck();
  EXPECT_TRUE(shared::heavyBikeTurnControls::levelClear);
  EXPECT_TRUE(shared::turnLevelcontrols::levelClear);
  // The celebration picks one of three finish views, so any of them is accepted.
  EXPECT_TRUE(shared::PhycamViews::counter == 15 || shared::PhycamViews::counter == 19 ||
              shared::PhycamViews::counter == 20);
  const auto locked = test::componentField(*race.engine.find("Main Camera"), "PhycamViews", "finishLocked");
  ASSERT_TRUE(locked);
  EXPECT_EQ(readField(*locked), FieldValue{true});
  // At 60 frames a second, 179 frames are 2.98 s and the level is still open; two more make 3.02 s
  // and it is complete.
  race.frames(179);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Idle);
  race.frames(2);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::LevelComplete);
  EXPECT_TRUE(race.race().levelComp);
}

TEST(desertTrack, TheCheckRunsOncePerRace) {
  Track race;
  race.track().finishCheck();
  // The flag is cleared by hand because a second run of the check would set it again.
  shared::heavyBikeTurnControls::levelClear = false;
  race.track().finishCheck();
  EXPECT_FALSE(shared::heavyBikeTurnControls::levelClear);
}

// The cars left count only on the hunt levels: 11 and 24 fail with some left, while level 12 is
// cleared with four left.
struct GoalCase {
  int level;
  int carsLeft;
  bool met;
};

class FinishGoal : public ::testing::TestWithParam<GoalCase> {};

TEST_P(FinishGoal, AMissedGoalIsATimeOver) {
  const GoalCase c = GetParam();
  Track race(c.level);
  shared::weaponAI::noOfCarsHit = c.carsLeft;
  race.track().finishCheck();
  EXPECT_EQ(shared::heavyBikeTurnControls::levelClear, c.met) << c.level;
  EXPECT_EQ(shared::heavyBikeTurnControls::timeover, !c.met) << c.level;
  EXPECT_EQ(shared::turnLevelcontrols::timeover, !c.met) << c.level;
  // A missed goal uses up the one check just as a met one does.
  EXPECT_FALSE(race.track().playOnce);
}

INSTANTIATE_TEST_SUITE_P(Levels, FinishGoal,
                         ::testing::Values(GoalCase{11, 1, false}, GoalCase{11, 0, true},
                                           GoalCase{24, 3, false}, GoalCase{12, 4, true}));

TEST(desertTrack, AFinishTriggerRunsTheSameCheck) {
  Track race(6);
  race.bike().get<RigidBody>()->setKinematic(true);
  SceneObject& line = race.engine.createObject("TimeFinishLine");
  line.setTag("TimeFinish");
  line.add<BoxCollider>(Vec3{10.0f, 4.0f, 1.0f}).setTrigger(true);
  // The box is put over the held bike instead of moving the bike to the finish marker, so it is
  // the overlap that sets off the check.
  line.transform().setPosition(race.bike().transform().position() + Vec3(0.0f, 1.0f, 0.0f));
  race.frames(3);
  EXPECT_FALSE(race.track().playOnce);
  EXPECT_TRUE(shared::heavyBikeTurnControls::levelClear);
}

// --- The level set-up's own goals ---

TEST(LevelController, TheLevelOneCountdownFailsTheLevelAtZero) {
  Track race(1);
  ConstAndVarClass& flags = *ConstAndVarClass::instance;
  // Half a second is 30 frames: after 29 about 0.02 s is left, and the next two carry the
  // countdown past zero, where the text must read 0 and not a negative number.
  flags.timeCounter = 0.5f;
  race.frames(29);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Idle);
  race.frames(2);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::GameOver);
  EXPECT_TRUE(flags.oneTimeLF);
  EXPECT_TRUE(race.visible("gameOverPanel"));
  EXPECT_EQ(race.text("timeCounterTxt"), "0");
}

TEST(LevelController, TheLevelOneCountdownStopsAtLevelComplete) {
  Track race(1);
  ConstAndVarClass& flags = *ConstAndVarClass::instance;
  flags.timeCounter = 0.5f;
  race.race().levelCompleteFtn();
  EXPECT_TRUE(flags.oneTimeLC);
  // These 60 frames are twice what the countdown would need to reach zero, so an unchanged 0.5
  // shows that it stopped.
  race.frames(60);
  EXPECT_FLOAT_EQ(flags.timeCounter, 0.5f);
  EXPECT_FALSE(flags.oneTimeLF);
}

TEST(LevelController, LevelEightCountsOneWheelingUpToTwentySeconds) {
  Track race(8);
  ConstAndVarClass& flags = *ConstAndVarClass::instance;
  const float start = flags.timeCounter;
  EXPECT_LT(start, 0.1f); // level 8 counts up from 0
  race.frames(60);
  EXPECT_EQ(flags.timeCounter, start); // only while on one wheel
  flags.oneWheeling = true;
  race.frames(60);
  EXPECT_NEAR(flags.timeCounter - start, 1.0f, 1e-3f);
  // One frame adds about 0.017, giving 20.007, so the limit is crossed on the first frame and the
  // second is a margin.
  flags.timeCounter = 19.99f;
  race.frames(2);
  EXPECT_TRUE(flags.oneTimeLC); // the goal is met: the celebration runs
  EXPECT_TRUE(shared::heavyBikeTurnControls::levelClear);
}

TEST(LevelController, TheLevelsWaterAndCheckpointAreSwitchedOn) {
  {
    // The inner block ends this race before the next one is built, because races share static
    // state such as the instance pointers.
    Track race(4);
    // The lookup has to include inactive objects, as the ones expected to be off are checked too.
    EXPECT_TRUE(race.engine.findIncludingInactive("water1")->activeSelf());
    EXPECT_FALSE(race.engine.findIncludingInactive("water0")->activeSelf());
    EXPECT_FALSE(race.engine.findIncludingInactive("level1ChkPoint")->activeSelf());
  }
  Track first(1);
  EXPECT_TRUE(first.engine.findIncludingInactive("level1ChkPoint")->activeSelf());
  EXPECT_TRUE(first.engine.findIncludingInactive("water0")->activeSelf());
}

TEST(LevelController, WithMusicOffTheRaceMusicIsChosenButNeverStarts) {
  {
    DesertRace on({.level = 11});
    EXPECT_EQ(on.audio.timesStarted("raceMusic1"), 1u); // level 11 plays music clip 1
  }
  // The setting goes in through the profile option because the race music already starts while the
  // race is being built, before begin().
  DesertRace off({.level = 11, .profile = [](SettingsStore& s) { s.setInt(keys::MusicOff, 1); }});
  EXPECT_EQ(off.audio.timesStarted("raceMusic1"), 0u);
}

TEST(LevelController, TheRaceMusicAnswersToTheMusicVolumeAndTheEnginesToTheEffects) {
  DesertRace race({.level = 11});
  const RecordedStart* music = race.audio.lastStartOf("raceMusic1");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->group, SoundGroup::Music);
  race.begin();
  race.seconds(1.0f);
  // The engine sound is looked up only after the race has begun and run for a second, whereas the
  // music was there from construction.
  const RecordedStart* engine = race.audio.lastStartOf("heavyBikeEngine");
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->group, SoundGroup::Effects);
}

} // namespace
