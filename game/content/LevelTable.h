#pragma once
// The thirty levels as data: where each one ends, which music and track patch it uses, whether it
// opens with an intro, its rivals and water, how it celebrates, and the level sets other rules
// test against. Levels are 1..30; a level outside that range reads as "no such level" (finish z 0,
// no intro, no animation).

#include <string>

namespace dr::game::levels {

inline constexpr float kTrackStartZ = -900.0f; // every track starts here

struct LevelRow {
  float finishZ;            // z of the finish marker
  int trackPatch;           // "AllPatches" + this
  int musicClip;            // index into the race music list
  int water;                // which water object is switched on
  bool intro;               // opens with an entry set-piece
  int rivals;               // 0 none, 1 first, 2 second, 3 both
  const char* finishHeavy;  // finish clip of the heavy-bike rider
  const char* finishHarley; // finish clip of the Harley rider
};

bool isLevel(int level);
// The row of a level; levels outside 1..30 get an empty row (finish z 0, nothing switched on).
const LevelRow& row(int level);

float finishZ(int level);
// The finish clip for bike 1 (heavy) or 2 (Harley); "" outside 1..30.
std::string finishAnimation(int level, int bike);

// A short line per level: what it asks of the rider ("Destroy 5 target cars").
std::string goalText(int level);

// Level sets read by several rules.
bool isShieldLevel(int level);     // 6, 9, 15, 21, 27, 28: the shield counter shows
bool isReviewLevel(int level);     // 1, 3, 5, 7, 9, 11: the review prompt after level complete
bool hasWheelingButton(int level); // 8, 12, 16, 21, 24, 30
bool hasGoalTimer(int level);      // 1, 2, 5, 8, 17
bool isCarHuntLevel(int level);    // 11, 20, 23, 24
bool isJeepLevel(int level);       // 6, 9, 21, 27
bool isHeliLevel(int level);       // 15, 28

} // namespace dr::game::levels
