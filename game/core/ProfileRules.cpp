/*
 * Holds the rules for reading and writing the player's profile: how flags are stored, how run-time
 * keys are spelled, which defaults each screen seeds, and which ranges integers keep. Most seeding
 * writes only absent keys, so it can be repeated without touching progress. All functions work on
 * the store passed in and keep no state of their own.
 */
#include "game/core/ProfileRules.h"

#include "game/content/LevelTable.h"
#include "game/core/ProfileKeys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dr::game {

// Only an exact match counts, so "True" or "1" reads as not set.
bool isFlagSet(const SettingsStore& store, const std::string& key) { return store.getString(key) == kTrue; }

void setFlag(SettingsStore& store, const std::string& key, bool on) {
  store.setString(key, on ? kTrue : kFalse);
}

// These spellings are the stored names, for example "level2Unlocked"; changing one would orphan
// values already saved under it.
std::string levelUnlockedKey(int level) { return "level" + std::to_string(level) + "Unlocked"; }
std::string purchasedKey(const std::string& item) { return item + "Purchased"; }
std::string shirtPurchasedKey(int shirt) { return "shirt" + std::to_string(shirt) + "Purchased"; }

void writeIntIfAbsent(SettingsStore& store, const std::string& key, int value) {
  // Tests for presence, not for zero: a stock spent down to 0 still has its key and is not
  // refilled.
  if (!store.hasKey(key)) store.setInt(key, value);
}
void writeFloatIfAbsent(SettingsStore& store, const std::string& key, float value) {
  if (!store.hasKey(key)) store.setFloat(key, value);
}
void writeStringIfAbsent(SettingsStore& store, const std::string& key, const std::string& value) {
  if (!store.hasKey(key)) store.setString(key, value);
}

void seedMainMenuStocks(SettingsStore& store) {
  writeIntIfAbsent(store, keys::Tickets, 1);
  writeIntIfAbsent(store, keys::ammos, 5);
  writeIntIfAbsent(store, keys::boosts, 3);
  writeIntIfAbsent(store, keys::shields, 3);
  writeIntIfAbsent(store, keys::helmets, 3);
  writeIntIfAbsent(store, keys::timers, 3);
}

void seedLevelMap(SettingsStore& store) {
  writeIntIfAbsent(store, keys::levels, 1);
  writeStringIfAbsent(store, levelUnlockedKey(1), kTrue);
  // A level 2 that is already unlocked keeps its "true", because the key then exists.
  writeStringIfAbsent(store, levelUnlockedKey(2), kFalse);
}

void seedGarage(SettingsStore& store) {
  // Ownership of the starting items is written on every call, unlike the selections below, so a
  // false or missing flag is restored. purchasedKey("shirt1") gives the same key as
  // shirtPurchasedKey(1).
  store.setString(purchasedKey("yellow"), kTrue);
  store.setString(purchasedKey("shirt1"), kTrue);
  store.setString(purchasedKey("pistol"), kTrue);
  writeStringIfAbsent(store, keys::bikeColor, "yellow");
  writeStringIfAbsent(store, keys::shirtColor, "shirt1");
  writeIntIfAbsent(store, keys::batSelect, 0);
  writeIntIfAbsent(store, keys::pistolSelect, 0);
}

void seedRaceStocks(SettingsStore& store) {
  writeIntIfAbsent(store, keys::missile, 20);
  writeFloatIfAbsent(store, keys::tiltSpeed, 0.0055f);
  writeIntIfAbsent(store, keys::singelLevelScore, 0);
}

// The clamp applies to the returned value only; the stored number stays as it is.
int selectedLevel(const SettingsStore& store) { return levels::clampLevel(store.getInt(keys::levels)); }

// The selected level gets no range here; selectedLevel() bounds it on reading.
void declareProfileRanges(SettingsStore& store) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  for (const char* key :
       {keys::cash, keys::Tickets, keys::ammos, keys::missile, keys::boosts, keys::shields, keys::helmets,
        keys::timers, keys::helmetUsed, keys::shieldUsed, keys::boostTimerUsed, keys::ticketUsed,
        keys::totalOpponentCrashed, keys::OpponentCrashedUsingAxe, keys::OpponentCrashedUsingPistol,
        keys::OpponentCrashedUsingShotgun, keys::ownBikeCostume, keys::singelLevelScore,
        keys::leaderBoardScore})
    store.setIntRange(key, 0, kMost);
  store.setIntRange(keys::SoundOff, 0, 1);
  store.setIntRange(keys::MusicOff, 0, 1);
  store.setIntRange(keys::batSelect, 0, 2);
  store.setIntRange(keys::pistolSelect, 0, 2);
}

int saturatingAdd(int a, int b) {
  // Widening `a` first makes the whole addition 64-bit, so two ints cannot overflow it. 2147483000
  // + 1000 gives 2147484000, which is then cut to 2147483647 instead of wrapping negative.
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace dr::game
