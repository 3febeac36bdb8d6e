/*
 * Answers what each level consists of, from a table with one row per level and a few hand-written
 * level lists. Lookups that go through row() clamp the level first, so a number out of range reads
 * as the first or last level, while the list checks simply answer false for it. Everything is
 * constant and the functions keep no state, so they can be called in any order. Several lists
 * repeat facts that also stand in the rows and must be kept in step with them.
 */
#include "game/content/LevelTable.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace dr::game::levels {

namespace {

// Zero doubles as a marker: isPickupLayoutLevel compares the spacing with this constant, so no
// shuffled level may use a spacing of 0.
constexpr float kLayout = 0.0f; // slot spacing of the pickup layout levels

// clang-format off
constexpr std::array<LevelRow, 30> kRows{{
    //  finish  water intro rivals set slots         ammo   goal                 amount speed  heavy           harley
    {-320.0f, 0, true,  2, 0,  62.5f, 10, false, Goal::Countdown,   60,  0, "stunt2",       "stunt2"},       // 1
    { 500.0f, 0, true,  1, 1,  62.5f, 10, false, Goal::HoldSpeed,   20, 100, "stunt4",      "one wheeling"}, // 2
    {-230.0f, 0, true,  3, 2,  35.0f, 18, false, Goal::Finish,       0,  0, "stunt5",       "bikejump"},     // 3
    {-200.0f, 1, true,  1, 2,  35.0f, 18, false, Goal::Finish,       0,  0, "one wheeling", "waveHand"},     // 4
    { 700.0f, 0, true,  2, 2,  35.0f, 18, false, Goal::RideFor,     60,  0, "one wheeling", "one wheeling"}, // 5
    {-250.0f, 0, true,  0, 5,  kLayout, 0, true, Goal::Finish,       0,  0, "drift",        "stunt2"},       // 6
    {-150.0f, 0, true,  3, 3, 100.0f,  8, false, Goal::Finish,       0,  0, "stunt2",       "stunt2"},       // 7
    { 550.0f, 0, false, 1, 2,  35.0f, 18, false, Goal::OneWheel,    20,  0, "stunt4",       "one wheeling"}, // 8
    { 100.0f, 1, false, 0, 5,  kLayout, 0, true, Goal::DestroyJeep,  0,  0, "stunt5",       "bikejump"},     // 9
    {  50.0f, 0, true,  1, 10, 25.0f, 35, false, Goal::Finish,       0,  0, "one wheeling", "waveHand"},     // 10
    { 300.0f, 0, true,  2, 10, 25.0f, 35, true,  Goal::HuntCars,     5,  0, "one wheeling", "one wheeling"}, // 11
    { 200.0f, 0, false, 3, 1,  62.5f, 10, false, Goal::Finish,       0,  0, "drift",        "stunt2"},       // 12
    { 250.0f, 0, true,  2, 9,  45.0f, 30, false, Goal::Finish,       0,  0, "stunt2",       "stunt2"},       // 13
    {-250.0f, 1, true,  3, 0,  62.5f, 10, false, Goal::Finish,       0,  0, "stunt4",       "one wheeling"}, // 14
    { 300.0f, 0, true,  0, 11, kLayout, 0, false, Goal::Finish,      0,  0, "stunt5",       "bikejump"},     // 15
    {  50.0f, 0, false, 1, 10, 25.0f, 35, true,  Goal::Finish,       0,  0, "one wheeling", "waveHand"},     // 16
    { 750.0f, 0, true,  2, 1,  62.5f, 10, false, Goal::HoldSpeed,   40, 120, "one wheeling", "one wheeling"}, // 17
    {-250.0f, 0, false, 1, 4, 100.0f,  8, false, Goal::Finish,       0,  0, "drift",        "stunt2"},       // 18
    {-200.0f, 1, true,  3, 10, 25.0f, 35, false, Goal::Finish,       0,  0, "stunt2",       "stunt2"},       // 19
    { 310.0f, 0, false, 0, 10, 25.0f, 35, true,  Goal::HuntCars,     7,  0, "stunt4",       "one wheeling"}, // 20
    { -50.0f, 0, true,  0, 5,  kLayout, 0, true, Goal::Finish,       0,  0, "stunt5",       "bikejump"},     // 21
    { 280.0f, 0, true,  0, 9,  45.0f, 30, false, Goal::Finish,       0,  0, "one wheeling", "waveHand"},     // 22
    { 305.0f, 0, false, 2, 10, 25.0f, 35, true,  Goal::HuntCars,     9,  0, "one wheeling", "one wheeling"}, // 23
    { 320.0f, 1, false, 0, 10, 25.0f, 35, false, Goal::HuntCars,    10,  0, "drift",        "stunt2"},       // 24
    {-135.0f, 0, true,  3, 3, 100.0f,  8, false, Goal::Finish,       0,  0, "stunt2",       "stunt2"},       // 25
    {-230.0f, 0, false, 0, 4, 100.0f,  8, false, Goal::Finish,       0,  0, "stunt4",       "one wheeling"}, // 26
    { -35.0f, 0, true,  0, 5,  kLayout, 0, true, Goal::Finish,       0,  0, "stunt5",       "bikejump"},     // 27
    { 250.0f, 0, false, 0, 11, kLayout, 0, false, Goal::Finish,      0,  0, "one wheeling", "waveHand"},     // 28
    {-145.0f, 1, false, 3, 3, 100.0f,  8, false, Goal::Finish,       0,  0, "one wheeling", "one wheeling"}, // 29
    {-200.0f, 0, true,  3, 2,  35.0f, 18, false, Goal::Finish,       0,  0, "drift",        "stunt2"},       // 30
}};
// clang-format on

bool in(int level, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), level) != set.end();
}

} // namespace

// For callers that must tell a real level from a clamped one, as finishAnimation does.
bool isLevel(int level) { return level >= kFirstLevel && level <= kLastLevel; }

int clampLevel(int level) { return std::clamp(level, kFirstLevel, kLastLevel); }

// Level 1 is at index 0. The clamp keeps the index inside the table as long as kLastLevel is not
// above the 30 rows, so the last level and the table must grow together.
const LevelRow& row(int level) { return kRows[static_cast<std::size_t>(clampLevel(level) - 1)]; }

// The result is 0 to 4 and repeats every five levels: level 7 gives (7 - 1) % 5 = 1, and levels 5,
// 10, 15 and so on give 4.
int trackPatch(int level) {
  level = clampLevel(level);
  if (level % 5 == 0) return 4;
  if (level <= 4) return level - 1;
  return (level - 1) % 5; // 6-9 → 0-3, 11-14 → 0-3, 16-19, 21-24, 26-29 alike
}

// Level 12 rides on patch 1 but gets clip 2. Level 14 therefore gets clip 4, the same as level 15
// after it.
int musicClip(int level) {
  level = clampLevel(level);
  // Levels 11-14 play the music one place on from their patch.
  if (level >= 11 && level <= 14) return level - 10;
  return trackPatch(level);
}

float finishZ(int level) { return row(level).finishZ; }

// A number that is no level gives an empty name instead of the nearest level's. Any bike other
// than 2 gets the heavy bike's animation: on level 3, bike 2 gives "bikejump" and the rest give
// "stunt5".
std::string finishAnimation(int level, int bike) {
  if (!isLevel(level)) return "";
  const LevelRow& r = row(level);
  return bike == 2 ? r.finishHarley : r.finishHeavy;
}

// Level 2 reads "Hold 100 km/h for 20 seconds". The Countdown text leaves out its amount, so the
// 60 in level 1's row does not show here.
std::string goalText(int level) {
  const LevelRow& r = row(level);
  const std::string amount = std::to_string(r.goalAmount);
  switch (r.goal) {
  case Goal::Countdown:
    return "Reach the finish before the clock runs out";
  case Goal::HoldSpeed:
    return "Hold " + std::to_string(r.goalSpeed) + " km/h for " + amount + " seconds";
  case Goal::RideFor:
    return "Survive for " + amount + " seconds";
  case Goal::OneWheel:
    return "Ride on one wheel for " + amount + " seconds";
  case Goal::DestroyJeep:
    return "Destroy the jeep before the finish";
  case Goal::HuntCars:
    return "Destroy " + amount + " target cars";
  // Shares the closing return, which also covers a value outside the enum.
  case Goal::Finish:
    break;
  }
  return "Reach the finish";
}

// These are the jeep levels and the helicopter levels together, and also the rows spaced with
// kLayout; a new level of either kind has to be added here as well.
bool isShieldLevel(int level) { return in(level, {6, 9, 15, 21, 27, 28}); }
bool isReviewLevel(int level) { return in(level, {1, 3, 5, 7, 9, 11}); }
bool hasWheelingButton(int level) { return in(level, {8, 12, 16, 21, 24, 30}); }
// The levels whose goal is counted in seconds: Countdown, HoldSpeed, RideFor and OneWheel.
bool hasGoalTimer(int level) { return in(level, {1, 2, 5, 8, 17}); }
// Matches the rows with the HuntCars goal. Hurdle set 10 is no substitute for this test, since
// levels 10, 16 and 19 use it with a plain Finish goal.
bool isCarHuntLevel(int level) { return in(level, {11, 20, 23, 24}); }
// Matches the rows with hurdle set 5, as the helicopter list below matches set 11. The goal does
// not tell: only level 9 asks for the jeep to be destroyed.
bool isJeepLevel(int level) { return in(level, {6, 9, 21, 27}); }
bool isHeliLevel(int level) { return in(level, {15, 28}); }
// row() clamps, so without the isLevel test a number out of range would take its answer from the
// first or last level. Comparing floats exactly works because the rows store this same constant.
bool isPickupLayoutLevel(int level) { return isLevel(level) && row(level).slotSpacing == kLayout; }

} // namespace dr::game::levels
