// The thirty levels as the built race scene has them: build "desert" for a level, read back what
// the level set-up chose and laid out, and compare with the level table as it is printed.

#include "tests/game/DesertRace.h"
#include "tests/game/FieldAccess.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/HurdleSets.h"
#include "game/content/LevelTable.h"
#include "game/core/ConstAndVarClass.h"
#include "game/player/RiderLookup.h"
#include "game/race/PlayerTriggerControler.h"
#include "game/track/LevelController.h"
#include "game/track/MissileFire.h"
#include "game/track/desertTrack.h"
#include "game/track/hurdleManagement.h"
#include "game/track/rampManagment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace dr;
using namespace dr::game;
using dr::test::DesertOptions;
using dr::test::DesertRace;

namespace {

using levels::Goal;

// The level table as printed: patch, music, water, intro, rivals (bit 1 first, bit 2 second),
// hurdle set, slot spacing × count (0 × 0: the pickup layout), +15 ammunition, goal, finish clips.
struct PrintedRow {
  // patch and music end up as name suffixes in the checks: level 11, with patch 0 and music 1,
  // expects the object AllPatches0 and the clip raceMusic1.
  int level, patch, music, water;
  bool intro;
  int rivals, set;
  float spacing;
  int count;
  bool ammo;
  Goal goal;
  const char *heavy, *harley;
};

// clang-format off
constexpr PrintedRow kTable[] = {
    {1, 0, 0, 0, true, 2, 0, 62.5f, 10, false, Goal::Countdown, "stunt2", "stunt2"},
    {2, 1, 1, 0, true, 1, 1, 62.5f, 10, false, Goal::HoldSpeed, "stunt4", "one wheeling"},
    {3, 2, 2, 0, true, 3, 2, 35.0f, 18, false, Goal::Finish, "stunt5", "bikejump"},
    {4, 3, 3, 1, true, 1, 2, 35.0f, 18, false, Goal::Finish, "one wheeling", "waveHand"},
    {5, 4, 4, 0, true, 2, 2, 35.0f, 18, false, Goal::RideFor, "one wheeling", "one wheeling"},
    {6, 0, 0, 0, true, 0, 5, 0.0f, 0, true, Goal::Finish, "drift", "stunt2"},
    {7, 1, 1, 0, true, 3, 3, 100.0f, 8, false, Goal::Finish, "stunt2", "stunt2"},
    {8, 2, 2, 0, false, 1, 2, 35.0f, 18, false, Goal::OneWheel, "stunt4", "one wheeling"},
    {9, 3, 3, 1, false, 0, 5, 0.0f, 0, true, Goal::DestroyJeep, "stunt5", "bikejump"},
    {10, 4, 4, 0, true, 1, 10, 25.0f, 35, false, Goal::Finish, "one wheeling", "waveHand"},
    {11, 0, 1, 0, true, 2, 10, 25.0f, 35, true, Goal::HuntCars, "one wheeling", "one wheeling"},
    {12, 1, 2, 0, false, 3, 1, 62.5f, 10, false, Goal::Finish, "drift", "stunt2"},
    {13, 2, 3, 0, true, 2, 9, 45.0f, 30, false, Goal::Finish, "stunt2", "stunt2"},
    {14, 3, 4, 1, true, 3, 0, 62.5f, 10, false, Goal::Finish, "stunt4", "one wheeling"},
    {15, 4, 4, 0, true, 0, 11, 0.0f, 0, false, Goal::Finish, "stunt5", "bikejump"},
    {16, 0, 0, 0, false, 1, 10, 25.0f, 35, true, Goal::Finish, "one wheeling", "waveHand"},
    {17, 1, 1, 0, true, 2, 1, 62.5f, 10, false, Goal::HoldSpeed, "one wheeling", "one wheeling"},
    {18, 2, 2, 0, false, 1, 4, 100.0f, 8, false, Goal::Finish, "drift", "stunt2"},
    {19, 3, 3, 1, true, 3, 10, 25.0f, 35, false, Goal::Finish, "stunt2", "stunt2"},
    {20, 4, 4, 0, false, 0, 10, 25.0f, 35, true, Goal::HuntCars, "stunt4", "one wheeling"},
    {21, 0, 0, 0, true, 0, 5, 0.0f, 0, true, Goal::Finish, "stunt5", "bikejump"},
    {22, 1, 1, 0, true, 0, 9, 45.0f, 30, false, Goal::Finish, "one wheeling", "waveHand"},
    {23, 2, 2, 0, false, 2, 10, 25.0f, 35, true, Goal::HuntCars, "one wheeling", "one wheeling"},
    {24, 3, 3, 1, false, 0, 10, 25.0f, 35, false, Goal::HuntCars, "drift", "stunt2"},
    {25, 4, 4, 0, true, 3, 3, 100.0f, 8, false, Goal::Finish, "stunt2", "stunt2"},
    {26, 0, 0, 0, false, 0, 4, 100.0f, 8, false, Goal::Finish, "stunt4", "one wheeling"},
    {27, 1, 1, 0, true, 0, 5, 0.0f, 0, true, Goal::Finish, "stunt5", "bikejump"},
    {28, 2, 2, 0, false, 0, 11, 0.0f, 0, false, Goal::Finish, "one wheeling", "waveHand"},
    {29, 3, 3, 1, false, 3, 3, 100.0f, 8, false, Goal::Finish, "one wheeling", "one wheeling"},
    {30, 4, 4, 0, true, 3, 2, 35.0f, 18, false, Goal::Finish, "drift", "stunt2"},
};
// clang-format on

constexpr int kAmmosBefore = 5;

// Bike 1 is the one the heavy clips belong to and bike 2 the harley ones. The profile stores a
// known stock of 5, so a row with extra ammunition must read 20 and one without must still read 5.
DesertOptions optionsFor(int level, int bike = 1, std::uint32_t seed = 0) {
  DesertOptions o;
  o.level = level;
  o.bikeCount = bike;
  o.seed = seed;
  o.profile = [](SettingsStore& s) { s.setInt(keys::ammos, kAmmosBefore); };
  return o;
}

// Both helpers dereference the instance without a null check, so a DesertRace has to be built
// before either is called.
LevelController& setUp() { return *LevelController::instance; }
hurdleManagement& layout() { return *hurdleManagement::instance; }

// The instantiation below registers the parameterised test under Table/BuiltLevel. The plain TEST
// cases named BuiltLevel form a separate suite without a parameter, which is why those that need
// the table loop over kTable themselves.
class BuiltLevel : public ::testing::TestWithParam<PrintedRow> {};

// One race is built per row, and the order of the steps matters: the state left by the set-up is
// read first, then the test swaps in its own objects for the rivals and the jeep, and only at the
// end does it begin the race to look at the finish marker.
TEST_P(BuiltLevel, HasTheRowOfTheTable) {
  const PrintedRow r = GetParam();
  DesertRace race(optionsFor(r.level));
  LevelController& lc = setUp();

  // Track patch, placed at its z.
  EXPECT_EQ(lc.patchLoaded, "1-ADataLoad/AllPatches" + std::to_string(r.patch));
  SceneObject* patch = race.engine.find("AllPatches" + std::to_string(r.patch));
  ASSERT_TRUE(patch);
  EXPECT_EQ(patch->transform().position().z, r.patch == 0 ? -69.0f : r.patch == 2 ? -45.0f : 0.0f);
  // Exactly one patch may be in the scene, so the other four names have to be absent, not just
  // inactive somewhere else on the road.
  for (int other = 0; other < 5; ++other)
    if (other != r.patch) {
      EXPECT_FALSE(race.engine.find("AllPatches" + std::to_string(other))) << other;
    }

  // Music: the level's clip, started by the set-up.
  EXPECT_EQ(lc.musicClip, r.music);
  // The count is exact: a set-up that started the clip a second time, for instance once at
  // creation and again after the intro, would fail here.
  EXPECT_EQ(race.audio.timesStarted("raceMusic" + std::to_string(r.music)), 1u);

  // Water.
  EXPECT_EQ(race.engine.findIncludingInactive("water0")->activeSelf(), r.water == 0);
  EXPECT_EQ(race.engine.findIncludingInactive("water1")->activeSelf(), r.water == 1);

  // Intro: a level with one waits for it (the fixture skips it); the others set up at creation.
  EXPECT_EQ(lc.intro, r.intro);
  EXPECT_EQ(lc.introWaits, r.intro);
  EXPECT_TRUE(lc.afterCutSceneDone);
  EXPECT_TRUE(layout().afterCutSceneDone);

  // Rivals: the set-up switches on the rivals its row names.
  SceneObject& first = race.engine.createObject("opponent1");
  SceneObject& second = race.engine.createObject("opponent2");
  first.setActive(false);
  second.setActive(false);
  lc.opponent1 = &first;
  lc.opponent2 = &second;
  // The set-up has already run at this point, as the flags above show, so this is a repeat call.
  // The ammunition check further down still expects 15 extra and not 30.
  lc.FuncAfterCutScene();
  EXPECT_EQ(first.activeSelf(), (r.rivals & 1) != 0);
  EXPECT_EQ(second.activeSelf(), (r.rivals & 2) != 0);

  // Hurdle set and slots.
  EXPECT_EQ(layout().hurdleSet, r.set);
  // All twelve sets exist in the scene whatever the level, and a single one is active. The lookup
  // has to include inactive objects, or the eleven others could not be asked for their state.
  for (int set = 0; set < 12; ++set)
    EXPECT_EQ(race.engine.findIncludingInactive("hurdles" + std::to_string(set))->activeSelf(), set == r.set);
  EXPECT_EQ(layout().distance, r.spacing);
  // The layout holds four slots more than the printed count: level 1 has a count of 10 and expects
  // 14. A pickup row with a count of 0 expects no slots at all, not 4.
  EXPECT_EQ(layout().slots.size(), r.count == 0 ? 0u : static_cast<std::size_t>(r.count + 4));

  // Ammunition.
  EXPECT_EQ(race.store.getInt(keys::ammos), kAmmosBefore + (r.ammo ? 15 : 0));
  EXPECT_EQ(race.engine.findIncludingInactive("hurdleManagement/pickups/ammo")->activeSelf(), r.ammo);

  // Goal: the timers at the start and what the finish asks for.
  const float timer = ConstAndVarClass::instance->timeCounter;
  // These three goals measure time ridden, so their timer starts at 0 and climbs; the others start
  // at 60. The tolerance of 0.02 leaves room for one frame of 1/60 s, about 0.017, but not for
  // two.
  const bool countsUp = r.goal == Goal::HoldSpeed || r.goal == Goal::RideFor || r.goal == Goal::OneWheel;
  EXPECT_NEAR(timer, countsUp ? 0.0f : 60.0f, 0.02f); // a frame has run
  desertTrack& track = *desertTrack::instance;
  // Three cars hit and a jeep still present leave both of those goals unmet, so the finish must be
  // refused for HuntCars and DestroyJeep and accepted for the rest.
  shared::weaponAI::noOfCarsHit = 3;
  SceneObject& jeep = race.engine.createObject("jeep");
  track.jeep = &jeep;
  EXPECT_EQ(track.goalMetAtFinish(), r.goal != Goal::HuntCars && r.goal != Goal::DestroyJeep);
  // Sixty frames are one second, which takes the countdown from about 60 to about 59. The other
  // goals that start at 60 are not followed here.
  if (r.goal == Goal::Countdown) {
    race.frames(60);
    EXPECT_NEAR(ConstAndVarClass::instance->timeCounter, 59.0f, 0.05f);
  }

  // The finish marker stands on the patch's road at the level's finish (the HUD puts it there as
  // the race starts), with its volume.
  race.begin();
  race.frames(2);
  SceneObject* marker = race.engine.find("levelClear");
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->transform().position().z, levels::finishZ(r.level));
  SceneObject* volume = marker->child("FinishLine");
  ASSERT_TRUE(volume);
  // The tag only has to contain the word Finish, while the marker's own z above is compared
  // exactly with the level table.
  EXPECT_NE(volume->tag().find("Finish"), std::string::npos);
  EXPECT_TRUE(volume->get<BoxCollider>()->isTrigger());
}

// The generator names each case after its level, such as level7. gtest needs these names to be
// unique, which holds as long as no level appears twice in kTable.
INSTANTIATE_TEST_SUITE_P(Table, BuiltLevel, ::testing::ValuesIn(kTable),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

// Builds sixty races, each of the thirty levels with both bikes. The celebration is started by a
// direct call, so nothing has to be ridden to the finish first.
TEST(BuiltLevel, EachBikeCelebratesWithTheClipOfTheTable) {
  for (const PrintedRow& r : kTable)
    for (int bike : {1, 2}) {
      DesertRace race(optionsFor(r.level, bike));
      desertTrack& track = *desertTrack::instance;
      track.AnimationChangeATLC();
      // childPlayer may be null, and the conditional turns that into a failed assertion naming the
      // level where a plain call would crash the whole test run.
      ClipPlayer* clips = track.childPlayer ? track.childPlayer->getInChildren<ClipPlayer>(true) : nullptr;
      ASSERT_TRUE(clips) << r.level;
      const char* clip = bike == 1 ? r.heavy : r.harley;
      EXPECT_TRUE(clips->isPlaying(clip)) << "level " << r.level << " bike " << bike << " " << clip;
    }
}

// --- The road's layout over levels and seeds ---

TEST(BuiltLevel, HurdlesNeverShareASlotKeepOffThePickupSlotsAndStandBetweenStartAndFinish) {
  // Each level is laid out with five seeds, 150 races in all, because a clash between two pieces
  // may show up under one seed and not under another. The seed and level in the messages are
  // enough to rebuild a failing layout.
  for (const PrintedRow& r : kTable)
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      DesertRace race(optionsFor(r.level, 1, seed));
      hurdleManagement& h = layout();
      const float finish = levels::finishZ(r.level);
      std::set<float> taken;
      for (Transform* t : h.currentHurdle->transform().children()) {
        // Pieces that are switched off are not on the road, so their positions say nothing and
        // must not take up a slot in the set.
        if (!t->object().activeSelf()) continue;
        const float z = t->position().z;
        EXPECT_GT(z, levels::kTrackStartZ) << "level " << r.level << " seed " << seed;
        EXPECT_LT(z, finish) << "level " << r.level << " seed " << seed;
        // The bounds above apply to every set, but the slot rules below make sense only where
        // slots were laid out. This has to come after the bounds, or the pickup layouts would not
        // be checked at all.
        if (r.count == 0) continue; // the pickup layouts put pieces where the designer did
        // insert reports false for a z that is already in the set. The comparison is exact, so it
        // catches two pieces put on the same slot, not two that merely overlap.
        EXPECT_TRUE(taken.insert(z).second) << "level " << r.level << " seed " << seed << " z " << z;
        // The pickup slots lie 3, 6, 9 and 12 spacings beyond the base. With a spacing of 62.5
        // that is 187.5, 375, 562.5 and 750, and no hurdle may stand on any of them.
        for (int k : {2, 5, 8, 11})
          EXPECT_NE(z, game::hurdles::kFirstSlotBase + r.spacing * static_cast<float>(k + 1))
              << "level " << r.level << " seed " << seed << " slot " << k;
      }
      // The canyon's flyover ramps too.
      if (const rampManagment* ramps = race.engine.findComponent<rampManagment>())
        for (const SceneObject* ramp : ramps->hurdles)
          if (ramp->activeInHierarchy()) {
            EXPECT_GT(ramp->transform().position().z, levels::kTrackStartZ);
            EXPECT_LT(ramp->transform().position().z, finish);
          }
    }
}

TEST(BuiltLevel, TheSameSeedLaysTheRoadOutTheSameWay) {
  // The deduced return type is a value, so the slots are copied out before the race is destroyed
  // at the end of the lambda. Returning a reference would leave the comparison reading a dead
  // object.
  const auto slotsFor = [](std::uint32_t seed) {
    DesertRace race(optionsFor(13, 1, seed));
    return layout().slots;
  };
  EXPECT_EQ(slotsFor(3), slotsFor(3));
  // Without this line a layout that ignored the seed would pass. It relies on seeds 3 and 4 giving
  // different slots on level 13, so a change to how random numbers are drawn could call for
  // another pair.
  EXPECT_NE(slotsFor(3), slotsFor(4));
}

// --- Missile strikes ---

TEST(BuiltLevel, MissileStrikesComeOnLevelsFifteenAndTwentyEightOnly) {
  for (int level = 1; level <= 30; ++level) {
    DesertRace race(optionsFor(level));
    race.begin();
    race.frames(2);
    const auto strikes = race.engine.findComponents<MissileFire>();
    // These are also the two levels whose row names hurdle set 11. On the other levels the
    // component must be absent, not just disabled.
    const bool on = level == 15 || level == 28;
    EXPECT_EQ(strikes.size(), on ? 1u : 0u) << level;
    for (MissileFire* f : strikes) EXPECT_TRUE(f->enabled()) << level;
  }
}

TEST(BuiltLevel, OnLevelTwentyEightTheStrikesLandAheadOfTheBike) {
  DesertRace race(optionsFor(28));
  race.begin();
  // The helicopter's missiles would bring the bike down, and a crashed rider gets no strikes.
  if (SceneObject* heli = race.engine.find("helicopter")) heli->setActive(false);
  MissileFire& fire = *race.engine.findComponent<MissileFire>();
  // Waits at most 20 s, or 1200 frames, and stops at the first strike, so the missile and the bike
  // are compared as they stand then and not after the bike has ridden on. The assertion below
  // tells a timeout from a wrong position.
  for (int frame = 0; frame < 60 * 20 && fire.strikes == 0; ++frame) race.frames(1);
  ASSERT_GT(fire.strikes, 0);
  EXPECT_EQ(fire.minDistance, 50); // 1150 to go from the start
  const float bikeZ = race.bike().transform().position().z;
  EXPECT_GT(fire.missile1->transform().position().z, bikeZ);
  EXPECT_EQ(fire.missile1->tag(), "rocket");
}

// --- Levels stored out of range ---

TEST(BuiltLevel, AStoredLevelOutOfRangeRacesLevelOneOrThirtyAndStaysStored) {
  // The set-up, the layout and the track are each asked, since one of them reading the stored
  // number raw would disagree with the others: a stored 31 has to act as 30 in all three. The
  // store itself must still read 31 afterwards.
  for (auto [stored, level] : {std::pair{0, 1}, {-2, 1}, {31, 30}, {99, 30}}) {
    DesertRace race(optionsFor(stored));
    EXPECT_EQ(setUp().level, level) << stored;
    EXPECT_EQ(setUp().patchIndex, levels::trackPatch(level)) << stored;
    EXPECT_EQ(layout().hurdleSet, levels::row(level).hurdleSet) << stored;
    EXPECT_EQ(desertTrack::instance->levelNo, level) << stored;
    EXPECT_EQ(race.store.getInt(keys::levels), stored);
  }
}

// --- The level-1 checkpoint's time bonus ---

TEST(BuiltLevel, TheCheckpointTokenFliesToTheTimerAndAddsTenSeconds) {
  DesertRace race(optionsFor(1));
  race.begin();
  race.frames(1);
  ConstAndVarClass& flags = *ConstAndVarClass::instance;
  SceneObject* gate = race.engine.find("level1ChkPoint/checkPoint");
  ASSERT_TRUE(gate);
  Contact c;
  // The contact is made up and delivered by hand, so the bike need not ride to the gate. The gate
  // fills both the object and the body field, as the handler may look at either.
  c.otherObject = c.otherBody = gate;
  ContactDispatch::deliver(*race.bike().get<PlayerTriggerControler>(), ContactDispatch::Phase::TriggerEnter,
                           c);
  SceneObject* token = race.engine.find("timeBonusToken");
  ASSERT_TRUE(token);
  // Read after the contact but before the token arrives, so the bonus is not in it yet. Nine
  // seconds of countdown and ten of bonus leave the timer 1 s higher than here.
  const float before = flags.timeCounter;
  race.seconds(9.0f);
  EXPECT_FALSE(race.engine.find("timeBonusToken"));
  EXPECT_NEAR(flags.timeCounter, before - 9.0f + 10.0f, 0.05f);
}

TEST(BuiltLevel, ATokenArrivingAfterTheCountdownRanOutDoesNotReviveTheLevel) {
  DesertRace race(optionsFor(1));
  race.begin();
  ConstAndVarClass& flags = *ConstAndVarClass::instance;
  // 0.05 s is three frames, so the countdown is still running when the contact sends the token off
  // and has run out within the five frames that follow.
  flags.timeCounter = 0.05f;
  Contact c;
  c.otherObject = c.otherBody = race.engine.find("level1ChkPoint/checkPoint");
  ContactDispatch::deliver(*race.bike().get<PlayerTriggerControler>(), ContactDispatch::Phase::TriggerEnter,
                           c);
  race.frames(5);
  ASSERT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::GameOver);
  // Nine seconds is the wait in which the token reached the timer in the test above. Ten seconds
  // added now must not bring the race back out of GameOver.
  race.seconds(9.0f); // the token lands meanwhile (in real time only while the game runs)
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::GameOver);
  EXPECT_FALSE(flags.oneTimeLC);
}

} // namespace
