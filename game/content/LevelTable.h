#pragma once
// The thirty levels as data: where each one ends, which track patch and music it uses, whether it
// opens with an intro, its rivals and water, its hurdle set and how that set is shuffled along the
// road, whether it hands out extra ammunition, its goal, how it celebrates, and the level sets other
// rules test against. Levels are 1..30.

#include <string>

namespace dr::game::levels {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 30;
inline constexpr float kTrackStartZ = -900.0f; // every track starts here
inline constexpr int kPatchCount = 5;
inline constexpr int kMusicCount = 5;
inline constexpr int kHurdleSetCount = 12;
inline constexpr int kAmmoBonus = 15; // "ammos" added after the intro on the levels that give it

// What has to happen before the finish (or instead of it).
enum class Goal {
  Finish,      // just reach the finish
  Countdown,   // reach it before the countdown (seconds) ends; checkpoints add time
  HoldSpeed,   // ride `amount` seconds at `speed` km/h or more, or reach the finish
  RideFor,     // ride `amount` seconds, or reach the finish
  OneWheel,    // one-wheel for `amount` seconds, or reach the finish
  DestroyJeep, // destroy the jeep before the finish
  HuntCars,    // destroy `amount` target cars before the finish
};

struct LevelRow {
  float finishZ;            // z of the finish marker
  int water;                // which water object is switched on
  bool intro;               // opens with an entry set-piece
  int rivals;               // 0 none, 1 first, 2 second, 3 both
  int hurdleSet;            // index of the hurdle set switched on
  float slotSpacing;        // units between hurdle slots; 0: the pickup layout, nothing shuffled
  int slotCount;            // hurdle slots (the shuffle builds four more for the pickups)
  bool ammoBonus;           // kAmmoBonus more "ammos" after the intro
  Goal goal;                //
  int goalAmount;           // seconds or cars, by the goal
  int goalSpeed;            // km/h, for HoldSpeed
  const char* finishHeavy;  // finish clip of the heavy-bike rider
  const char* finishHarley; // finish clip of the Harley rider
};

bool isLevel(int level);
// A level number as every table reads it: 0 and below are level 1, above 30 level 30.
int clampLevel(int level);
// The row of a level (out-of-range numbers read as clampLevel says).
const LevelRow& row(int level);

// Track patch ("AllPatches" + index) and race music by the level rule: levels 1-4 use level − 1;
// 5, 10, 15, 20, 25 and 30 use 4; 6-9, 16-19, 21-24 and 26-29 use level − 6, − 16, − 21, − 26;
// 11-14 use level − 11 for the patch and level − 10 for the music.
int trackPatch(int level);
int musicClip(int level);

float finishZ(int level);
// The finish clip for bike 1 (heavy) or 2 (Harley); "" outside 1..30.
std::string finishAnimation(int level, int bike);
// The goal as the level notice words it ("destroy 5 target cars before the finish").
std::string goalText(int level);

// Level sets read by several rules.
bool isShieldLevel(int level);       // 6, 9, 15, 21, 27, 28: the shield counter shows
bool isReviewLevel(int level);       // 1, 3, 5, 7, 9, 11: the review prompt after level complete
bool hasWheelingButton(int level);   // 8, 12, 16, 21, 24, 30
bool hasGoalTimer(int level);        // 1, 2, 5, 8, 17
bool isCarHuntLevel(int level);      // 11, 20, 23, 24
bool isJeepLevel(int level);         // 6, 9, 21, 27
bool isHeliLevel(int level);         // 15, 28
bool isPickupLayoutLevel(int level); // 6, 9, 15, 21, 27, 28: pickups at fixed places, no shuffle

} // namespace dr::game::levels
