#pragma once
// Rules for reading and seeding the profile that many game classes share: the flag rule, the keys
// built at run time, and the first-run values each owner writes when a key is absent.

#include "engine/platform/SettingsStore.h"

#include <string>

namespace dr::game {

inline constexpr int kLevelCount = 30;
inline constexpr const char* kTrue = "true";
inline constexpr const char* kFalse = "false";

// A flag is set only when it holds exactly "true" ("True" is not set).
bool isFlagSet(const SettingsStore& store, const std::string& key);
void setFlag(SettingsStore& store, const std::string& key, bool on);

// "level" + N + "Unlocked", N in decimal without leading zeros.
std::string levelUnlockedKey(int level);
// Item name + "Purchased": "yellowPurchased", "axePurchased".
std::string purchasedKey(const std::string& item);
// "shirt" + N + "Purchased".
std::string shirtPurchasedKey(int shirt);

// Writes only when the key is absent.
void writeIntIfAbsent(SettingsStore& store, const std::string& key, int value);
void writeFloatIfAbsent(SettingsStore& store, const std::string& key, float value);
void writeStringIfAbsent(SettingsStore& store, const std::string& key, const std::string& value);

// First-run values, each written by the owner that first needs them (no central initialisation):
// the main menu: Tickets 1, ammos 5, boosts 3, shields 3, helmets 3, timers 3.
void seedMainMenuStocks(SettingsStore& store);
// The level map: levels 1, level 1 unlocked, level 2 locked.
void seedLevelMap(SettingsStore& store);
// The garage, on every visit: the free items owned; colours and weapon choices if absent.
void seedGarage(SettingsStore& store);
// The first race: missile 20 (weapons), tiltSpeed 0.0055 (steering), singelLevelScore 0 (the bike).
void seedRaceStocks(SettingsStore& store);

// The stored level, 1..30: a stored 0 or less reads as 1, more than 30 as 30 (the store keeps it).
int selectedLevel(const SettingsStore& store);

// The ranges of the integer keys that cannot hold just any value: the wallet, tickets, consumable
// stocks, usage tallies and scores never go below 0, and stop at the largest 32-bit value instead
// of wrapping; the 0/1 settings and the weapon choices keep to their few values. A stored value
// outside its range reads as the nearest valid one. Called once for each store the game plays on.
void declareProfileRanges(SettingsStore& store);

// a + b, held at the ends of the 32-bit range instead of wrapping: race sums that start from the
// stored wallet (2147483647 cash plus a race stays 2147483647).
int saturatingAdd(int a, int b);

} // namespace dr::game
