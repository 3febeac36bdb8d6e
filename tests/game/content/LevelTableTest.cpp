// The level table as it is printed for the designers, and the rules that read it.

#include "game/content/LevelTable.h"
#include "game/content/HurdleSets.h"
#include "game/content/TrackPatches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace dr::game;

namespace {

// Level, track patch, music clip: as the table is printed.
struct PatchRow {
  // The expected values are written out as literals and not computed, so a mistake in the rule
  // can't repeat itself in the test.
  int level, patch, music;
};
// The patch cycles through five, as (level - 1) % 5: level 12 gives 1. The music number equals the
// patch except on levels 11 to 14, where it is one higher: level 13 rides patch 2 to clip 3. Level
// 15 is back to 4 for both.
constexpr PatchRow kPrinted[] = {
    {1, 0, 0},  {2, 1, 1},  {3, 2, 2},  {4, 3, 3},  {5, 4, 4},  {6, 0, 0},  {7, 1, 1},  {8, 2, 2},
    {9, 3, 3},  {10, 4, 4}, {11, 0, 1}, {12, 1, 2}, {13, 2, 3}, {14, 3, 4}, {15, 4, 4}, {16, 0, 0},
    {17, 1, 1}, {18, 2, 2}, {19, 3, 3}, {20, 4, 4}, {21, 0, 0}, {22, 1, 1}, {23, 2, 2}, {24, 3, 3},
    {25, 4, 4}, {26, 0, 0}, {27, 1, 1}, {28, 2, 2}, {29, 3, 3}, {30, 4, 4},
};

TEST(LevelTable, PatchAndMusicFollowTheLevelRule) {
  for (const PatchRow& r : kPrinted) {
    EXPECT_EQ(levels::trackPatch(r.level), r.patch) << "level " << r.level;
    EXPECT_EQ(levels::musicClip(r.level), r.music) << "level " << r.level;
  }
}

// A level number from outside may be anything, so the lookups clamp it to 1 to 30: -7 reads as 1
// and 1000 as 30.
TEST(LevelTable, LevelsOutOfRangeReadAsTheFirstOrTheLast) {
  for (auto [stored, read] : {std::pair{0, 1}, {-7, 1}, {31, 30}, {1000, 30}, {12, 12}}) {
    EXPECT_EQ(levels::clampLevel(stored), read) << stored;
    EXPECT_EQ(levels::trackPatch(stored), levels::trackPatch(read)) << stored;
    // Addresses are compared, not contents: a level out of range must yield the very same table
    // row as the level it is clamped to.
    EXPECT_EQ(&levels::row(stored), &levels::row(read)) << stored;
  }
  // The finish animation does not clamp. Levels 0 and 31 give an empty name, not the animation of
  // level 1 or 30.
  EXPECT_EQ(levels::finishAnimation(0, 1), "");
  EXPECT_EQ(levels::finishAnimation(31, 2), "");
}

// The speeds, times and counts are part of the text, so changing a level's goal changes these
// strings. Levels 2 and 17 share a wording and differ only in their numbers.
TEST(LevelTable, TheGoalIsWordedForTheNotice) {
  EXPECT_EQ(levels::goalText(1), "Reach the finish before the clock runs out");
  EXPECT_EQ(levels::goalText(2), "Hold 100 km/h for 20 seconds");
  EXPECT_EQ(levels::goalText(17), "Hold 120 km/h for 40 seconds");
  EXPECT_EQ(levels::goalText(5), "Survive for 60 seconds");
  EXPECT_EQ(levels::goalText(8), "Ride on one wheel for 20 seconds");
  EXPECT_EQ(levels::goalText(9), "Destroy the jeep before the finish");
  EXPECT_EQ(levels::goalText(24), "Destroy 10 target cars");
  EXPECT_EQ(levels::goalText(30), "Reach the finish");
}

TEST(HurdleSets, EverySetFitsTheSlotsOfEveryLevelThatShufflesIt) {
  for (int level = 1; level <= levels::kLastLevel; ++level) {
    const levels::LevelRow& row = levels::row(level);
    const hurdles::HurdleSet& set = hurdles::hurdleSet(row.hurdleSet);
    // A slot spacing of zero marks a level whose pieces stand at fixed places. The set's layout
    // flag must agree with it on each level that uses the set.
    EXPECT_EQ(set.layout, row.slotSpacing == 0.0f) << "level " << level;
    if (!set.layout) {
      // Shuffled pieces are dealt into slots, so a set may hold fewer pieces than the level has
      // slots but not more.
      EXPECT_LE(static_cast<int>(set.pieces.size()), row.slotCount) << "level " << level;
    }
  }
}

TEST(HurdleSets, EachSetHoldsWhatItsLevelsNeed) {
  const auto count = [](int set, hurdles::Piece kind) {
    const auto& pieces = hurdles::hurdleSet(set).pieces;
    return std::count_if(pieces.begin(), pieces.end(), [kind](const auto& p) { return p.kind == kind; });
  };
  EXPECT_GT(count(0, hurdles::Piece::LaneCar), 0);     // lane changes on level 14
  EXPECT_GT(count(1, hurdles::Piece::Mine), 0);        // mines on level 12
  EXPECT_GT(count(2, hurdles::Piece::LaneCar), 0);     // lane changes on level 4
  EXPECT_GT(count(2, hurdles::Piece::Ramp), 0);        // ramps on level 5
  EXPECT_GT(count(4, hurdles::Piece::Gangster), 0);    // levels 18 and 26
  // Ten is the number that the goal text of level 24 asks for, so the set must be raised along
  // with that goal.
  EXPECT_GE(count(10, hurdles::Piece::TargetCar), 10); // level 24 hunts ten
  EXPECT_EQ(count(11, hurdles::Piece::Missiles), 1);   // levels 15 and 28
  EXPECT_GT(count(9, hurdles::Piece::Mine), 0);
  EXPECT_GT(count(9, hurdles::Piece::SmallMine), 0);
  // The unused numbers still have to be valid to look up, and they yield empty sets.
  for (int unused : {6, 7, 8}) EXPECT_TRUE(hurdles::hurdleSet(unused).pieces.empty()) << unused;
}

TEST(HurdleSets, PiecesStandInTheLanesTheBikeRides) {
  for (int i = 0; i < levels::kHurdleSetCount; ++i)
    for (const hurdles::HurdlePiece& p : hurdles::hurdleSet(i).pieces) {
      if (p.kind == hurdles::Piece::Missiles) continue; // they take their lanes as they strike
      // Barriers stand just off the road's edges; everything else on it.
      EXPECT_GE(p.x, 0.0f) << "set " << i;
      EXPECT_LE(p.x, 5.5f) << "set " << i;
      if (hurdles::hurdleSet(i).layout) {
        // In a layout set, z is a position along the track, so the first 100 units after the start
        // are kept free of pieces.
        EXPECT_GT(p.z, levels::kTrackStartZ + 100.0f) << "set " << i;
      }
    }
}

TEST(TrackPatches, EachRoadRunsPastEveryFinishOnItAndIsWideEnough) {
  for (int level = 1; level <= levels::kLastLevel; ++level) {
    const patches::TrackPatch& p = patches::patch(levels::trackPatch(level));
    // The patch is shared by several levels, so its road has to outlast the farthest of their
    // finishes by more than 100 units.
    EXPECT_GT(p.roadEndZ, levels::finishZ(level) + 100.0f) << "level " << level << " on " << p.name;
    EXPECT_LE(patches::kRoadStartZ, levels::kTrackStartZ - 100.0f);
  }
  for (int i = 0; i < levels::kPatchCount; ++i) {
    const patches::TrackPatch& p = patches::patch(i);
    // The road is centred on a fixed x, so each edge lies half the width away. Both edges must
    // clear the narrow riding limits by more than 0.3.
    const float left = patches::kRoadCentreX - p.road.width * 0.5f;
    const float right = patches::kRoadCentreX + p.road.width * 0.5f;
    EXPECT_LT(left, patches::kNarrowMinX - 0.3f) << p.name;
    EXPECT_GT(right, patches::kNarrowMaxX + 0.3f) << p.name;
    EXPECT_LT(patches::kDrivableMinX, -5.0f);
    EXPECT_GT(patches::kDrivableMaxX, 9.0f);
  }
}

TEST(TrackPatches, FivePlacesOfTheirOwn) {
  std::set<std::string> names, props;
  std::set<float> skies;
  for (int i = 0; i < levels::kPatchCount; ++i) {
    const patches::TrackPatch& p = patches::patch(i);
    EXPECT_EQ(p.index, i);
    names.insert(p.name);
    // Folds the sky colour into one number so that a set can compare it. The weights keep channel
    // order significant: (0.2, 0.4, 0.8) gives 84.2, while (0.4, 0.2, 0.8) gives 82.4.
    skies.insert(p.light.skyTop.x + 10.0f * p.light.skyTop.y + 100.0f * p.light.skyTop.z);
    // This has to stop the test, since taking the front of an empty list below is undefined.
    ASSERT_FALSE(p.props.empty()) << p.name;
    props.insert(p.props.front().model);
  }
  EXPECT_EQ(names.size(), 5u);
  EXPECT_EQ(skies.size(), 5u);
  EXPECT_EQ(props.size(), 5u);
  // Only patches 0 and 2 are shifted along z; the other three stay at the origin.
  EXPECT_EQ(patches::placedZ(0), -69.0f);
  EXPECT_EQ(patches::placedZ(2), -45.0f);
  for (int i : {1, 3, 4}) EXPECT_EQ(patches::placedZ(i), 0.0f);
  EXPECT_EQ(patches::crossroadsSlots().size(), 16u);
  EXPECT_TRUE(patches::patch(2).crossroads);
  EXPECT_FALSE(patches::patch(1).ramps.x.empty());
  EXPECT_TRUE(patches::patch(3).bridgeDeck);
}

} // namespace
