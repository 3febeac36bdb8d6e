#include "game/content/LevelTable.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace dr::game::levels {

namespace {

constexpr LevelRow kNone{0.0f, 0, 0, 0, false, 0, "", ""};

// clang-format off
constexpr std::array<LevelRow, 30> kRows{{
    //  finish  patch music water intro rivals  heavy           harley
    {-320.0f, 0, 0, 0, true,  2, "stunt2",       "stunt2"},       // 1
    { 500.0f, 1, 1, 0, true,  1, "stunt4",       "one wheeling"}, // 2
    {-230.0f, 2, 2, 0, true,  3, "stunt5",       "bikejump"},     // 3
    {-200.0f, 3, 3, 1, true,  1, "one wheeling", "waveHand"},     // 4
    { 700.0f, 4, 4, 0, true,  2, "one wheeling", "one wheeling"}, // 5
    {-250.0f, 0, 0, 0, true,  0, "drift",        "stunt2"},       // 6
    {-150.0f, 1, 1, 0, true,  3, "stunt2",       "stunt2"},       // 7
    { 550.0f, 2, 2, 0, false, 1, "stunt4",       "one wheeling"}, // 8
    { 100.0f, 3, 3, 1, false, 0, "stunt5",       "bikejump"},     // 9
    {  50.0f, 4, 4, 0, true,  1, "one wheeling", "waveHand"},     // 10
    { 300.0f, 0, 1, 0, true,  2, "one wheeling", "one wheeling"}, // 11
    { 200.0f, 1, 2, 0, false, 3, "drift",        "stunt2"},       // 12
    { 250.0f, 2, 3, 0, true,  2, "stunt2",       "stunt2"},       // 13
    {-250.0f, 3, 4, 1, true,  3, "stunt4",       "one wheeling"}, // 14
    { 300.0f, 4, 4, 0, true,  0, "stunt5",       "bikejump"},     // 15
    {  50.0f, 0, 0, 0, false, 1, "one wheeling", "waveHand"},     // 16
    { 750.0f, 1, 1, 0, true,  2, "one wheeling", "one wheeling"}, // 17
    {-250.0f, 2, 2, 0, false, 1, "drift",        "stunt2"},       // 18
    {-200.0f, 3, 3, 1, true,  3, "stunt2",       "stunt2"},       // 19
    { 310.0f, 4, 4, 0, false, 0, "stunt4",       "one wheeling"}, // 20
    { -50.0f, 0, 0, 0, true,  0, "stunt5",       "bikejump"},     // 21
    { 280.0f, 1, 1, 0, true,  0, "one wheeling", "waveHand"},     // 22
    { 305.0f, 2, 2, 0, false, 2, "one wheeling", "one wheeling"}, // 23
    { 320.0f, 3, 3, 1, false, 0, "drift",        "stunt2"},       // 24
    {-135.0f, 4, 4, 0, true,  3, "stunt2",       "stunt2"},       // 25
    {-230.0f, 0, 0, 0, false, 0, "stunt4",       "one wheeling"}, // 26
    { -35.0f, 1, 1, 0, true,  0, "stunt5",       "bikejump"},     // 27
    { 250.0f, 2, 2, 0, false, 0, "one wheeling", "waveHand"},     // 28
    {-145.0f, 3, 3, 1, false, 3, "one wheeling", "one wheeling"}, // 29
    {-200.0f, 4, 4, 0, true,  3, "drift",        "stunt2"},       // 30
}};
// clang-format on

bool in(int level, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), level) != set.end();
}

} // namespace

bool isLevel(int level) { return level >= 1 && level <= static_cast<int>(kRows.size()); }

const LevelRow& row(int level) { return isLevel(level) ? kRows[static_cast<std::size_t>(level - 1)] : kNone; }

float finishZ(int level) { return row(level).finishZ; }

std::string finishAnimation(int level, int bike) {
  const LevelRow& r = row(level);
  return bike == 2 ? r.finishHarley : r.finishHeavy;
}

bool isShieldLevel(int level) { return in(level, {6, 9, 15, 21, 27, 28}); }
bool isReviewLevel(int level) { return in(level, {1, 3, 5, 7, 9, 11}); }
bool hasWheelingButton(int level) { return in(level, {8, 12, 16, 21, 24, 30}); }
bool hasGoalTimer(int level) { return in(level, {1, 2, 5, 8, 17}); }
bool isCarHuntLevel(int level) { return in(level, {11, 20, 23, 24}); }
bool isJeepLevel(int level) { return in(level, {6, 9, 21, 27}); }
bool isHeliLevel(int level) { return in(level, {15, 28}); }

std::string goalText(int level) {
  switch (level) {
  case 1:
    return "Reach the finish before the clock runs out";
  case 2:
    return "Hold 100 km/h for 20 seconds";
  case 5:
    return "Survive for 60 seconds";
  case 8:
    return "Ride on one wheel for 20 seconds";
  case 9:
    return "Destroy the jeep before the finish";
  case 11:
    return "Destroy 5 target cars";
  case 17:
    return "Hold 120 km/h for 40 seconds";
  case 20:
    return "Destroy 7 target cars";
  case 23:
    return "Destroy 9 target cars";
  case 24:
    return "Destroy 10 target cars";
  default:
    return "Reach the finish";
  }
}

} // namespace dr::game::levels
