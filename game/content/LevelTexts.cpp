/*
 * Gives the level map its words for a level number. The title and objective come from kTexts, a
 * fixed array in level order, while the distance is worked out from the level table's finish, so
 * moving a finish marker changes the shown distance without an edit here. The objectives are
 * hand-written and do not follow the table: when a level's goal, seconds or car count changes
 * there, its sentence here has to be changed too.
 */
#include "game/content/LevelTexts.h"

#include "game/content/LevelTable.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace dr::game::levels {

namespace {

// One row of kTexts. A row's place in the array is its level number minus one, so rows must stay
// in level order: inserting or swapping one shifts the texts of other levels without any compile
// error.
struct LevelText {
  std::string name;
  std::string objective;
};

// clang-format off
const std::array<LevelText, 30> kTexts{{
    {"Sunrise Sprint",   "Beat the clock: reach the finish within 60 seconds. Every checkpoint adds 10 seconds."},
    {"Heat Haze",        "Hold 100 km/h or more for 20 seconds, or reach the finish."},
    {"Twin Trouble",     "Reach the finish with both rivals at your side. Knock them off to earn cash."},
    {"River Crossing",   "Reach the finish past the water. One rival rides with you."},
    {"Long Haul",        "Survive 60 seconds on the road, or reach the finish."},
    {"Jeep Alley",       "Reach the finish. The armed jeep is on your tail: your shield takes its rockets."},
    {"Crowded Lanes",    "Reach the finish with both rivals fighting you through the traffic."},
    {"Wheelie King",     "Ride on one wheel for 20 seconds in all, or reach the finish."},
    {"Firestorm",        "Destroy the armed jeep before the finish. Passing the finish with it alive loses the level."},
    {"Canyon Dash",      "Reach the finish through the canyon. One rival rides with you."},
    {"Car Hunt",         "Destroy 5 target cars before the finish. Extra ammunition is loaded."},
    {"Night Riders",     "Reach the finish with both rivals beside you all the way."},
    {"Dust Bowl",        "Reach the finish. Your rival rides hard on this patch."},
    {"Bridge Brawl",     "Reach the finish over the bridge with both rivals at your side."},
    {"Rotor Wash",       "Reach the finish. A helicopter fires homing missiles: watch for the warning."},
    {"Lone Wolf",        "Reach the finish. Extra ammunition is loaded for the road."},
    {"Full Throttle",    "Hold 120 km/h or more for 40 seconds, or reach the finish."},
    {"Gang Territory",   "Reach the finish. Gangsters wait at the roadside to strike you."},
    {"Riverside Rumble", "Reach the finish with both rivals fighting you by the water."},
    {"Scrap Yard",       "Destroy 7 target cars before the finish. Extra ammunition is loaded."},
    {"Armoured Escort",  "Reach the finish. The armed jeep attacks: use your shields."},
    {"Open Road",        "Reach the finish alone on a long, fast road."},
    {"Wreckers",         "Destroy 9 target cars before the finish. Extra ammunition is loaded."},
    {"Demolition Derby", "Destroy 10 target cars before the finish."},
    {"Outlaw Pack",      "Reach the finish with both rivals in the pack."},
    {"Back Alley",       "Reach the finish. Gangsters line the road."},
    {"Desert Storm",     "Reach the finish. The armed jeep returns: keep your shield up."},
    {"Sky Hunter",       "Reach the finish under the helicopter's missiles."},
    {"Last Bridge",      "Reach the finish over the water with both rivals at your side."},
    {"Dust Rider",       "Reach the finish of the final road with both rivals. Become the Dust Rider."},
}};
// clang-format on

const LevelText& text(int level) {
  // The function returns a reference, so the empty answer needs static storage as well; a local
  // LevelText would be gone by the time the caller read it.
  static const LevelText kNone;
  // Level 1 reads index 0 and level 30 index 29. The range check comes before the subtraction is
  // used, because level 0 would otherwise turn into a huge unsigned index.
  return isLevel(level) ? kTexts[static_cast<std::size_t>(level - 1)] : kNone;
}

} // namespace

// The reference points into static data, so callers may keep it without copying the string.
const std::string& levelName(int level) { return text(level).name; }
const std::string& levelObjective(int level) { return text(level).objective; }

std::string levelDistance(int level) {
  // The level table reads out-of-range numbers as the nearest level, so without this check level 0
  // would show the distance of level 1 instead of an empty text.
  if (!isLevel(level)) return {};
  // The track starts at a negative z, so subtracting the start adds 900 units: a finish at z 520
  // gives (520 + 900) / 1000 = 1.42. One unit counts as one metre.
  const double km = (static_cast<double>(finishZ(level)) - kTrackStartZ) / 1000.0;
  char out[32];
  // Rounds to two decimals; snprintf is given the buffer size, so it cuts a longer text short and
  // still ends it with a null.
  std::snprintf(out, sizeof out, "%.2f Km", km);
  return out;
}

} // namespace dr::game::levels
