/*
 * Checks the rules for the stored profile: first-run stocks, flags, keys built at run time, the
 * selected level and the value ranges. Each test that needs a store opens its own, so nothing
 * carries over between them. Seeding fills in only what is absent, while ranges take effect once
 * they have been declared on a store.
 */
#include "game/core/ProfileRules.h"
#include "game/core/ProfileKeys.h"

#include <gtest/gtest.h>

#include <limits>

using namespace dr;
using namespace dr::game;

TEST(ProfileRules, FreshProfileAfterTheFirstOwnersRan) {
  SettingsStore store(":memory:");
  EXPECT_EQ(store.getInt(keys::cash), 0);
  seedMainMenuStocks(store);
  seedLevelMap(store);
  seedRaceStocks(store);
  struct Case {
    const char* key;
    int value;
  } ints[] = {{keys::cash, 0},     {keys::Tickets, 1},         {keys::levels, 1},  {keys::ammos, 5},
              {keys::boosts, 3},   {keys::shields, 3},         {keys::helmets, 3}, {keys::timers, 3},
              {keys::missile, 20}, {keys::singelLevelScore, 0}};
  for (const Case& c : ints) EXPECT_EQ(store.getInt(c.key), c.value) << c.key;
  // An absent number reads as 0, so the value check above can't tell a seeded zero from a missing
  // key; this one can.
  EXPECT_FALSE(store.hasKey(keys::cash)); // never seeded
  EXPECT_TRUE(isFlagSet(store, "level1Unlocked"));
  EXPECT_FALSE(isFlagSet(store, "level2Unlocked"));
  EXPECT_FLOAT_EQ(store.getFloat(keys::tiltSpeed), 0.0055f);
}

TEST(ProfileRules, SeedingNeverOverwritesAPlayersValues) {
  SettingsStore store(":memory:");
  // Zero is a real value here, a stock used up. Seeding must go by whether the key exists, or a
  // player would get three helmets back at each start.
  store.setInt(keys::helmets, 0);
  store.setInt(keys::levels, 7);
  store.setString(keys::bikeColor, "red");
  seedMainMenuStocks(store);
  seedLevelMap(store);
  seedGarage(store);
  EXPECT_EQ(store.getInt(keys::helmets), 0);
  EXPECT_EQ(store.getInt(keys::levels), 7);
  EXPECT_EQ(store.getString(keys::bikeColor), "red");
  // A garage with a stored colour still receives the keys it lacks.
  EXPECT_TRUE(isFlagSet(store, "yellowPurchased"));
}

// The comparison is exact, so even a trailing space or a capital letter makes a flag read as
// unset.
TEST(ProfileRules, FlagsAreExactlyLowercaseTrue) {
  SettingsStore store(":memory:");
  for (const char* text : {"True", "TRUE", "true ", "1", "yes", ""}) {
    store.setString("x", text);
    EXPECT_FALSE(isFlagSet(store, "x")) << '"' << text << '"';
  }
  setFlag(store, "x", true);
  EXPECT_TRUE(isFlagSet(store, "x"));
  EXPECT_EQ(store.getString("x"), "true");
}

TEST(ProfileRules, RunTimeKeysAndSelectedLevel) {
  EXPECT_EQ(levelUnlockedKey(1), "level1Unlocked");
  EXPECT_EQ(levelUnlockedKey(30), "level30Unlocked");
  EXPECT_EQ(purchasedKey("redBat"), "redBatPurchased");
  EXPECT_EQ(shirtPurchasedKey(10), "shirt10Purchased");
  SettingsStore store(":memory:");
  for (auto [stored, read] : {std::pair{0, 1}, {1, 1}, {17, 17}, {30, 30}, {31, 30}, {999, 30}, {-4, 1}}) {
    store.setInt(keys::levels, stored);
    // Clamping happens on reading only: a stored 999 selects level 30 and stays 999 in the store.
    EXPECT_EQ(selectedLevel(store), read) << stored;
    EXPECT_EQ(store.getInt(keys::levels), stored) << "the stored value is left as it is";
  }
}

TEST(ProfileRules, StocksAndTheWalletStayInsideTheirRanges) {
  constexpr int kMost = std::numeric_limits<int>::max();
  SettingsStore store(":memory:");
  // From here on the store itself holds declared keys to their ranges: SoundOff written as 5 reads
  // 1, and cash written as -300 reads 0. A key without a range, such as someOtherKey, keeps its
  // -40.
  declareProfileRanges(store);
  struct Case {
    const char* key;
    int written;
    int read;
  } cases[] = {
      {keys::cash, -300, 0},        {keys::helmets, -5, 0},  {keys::Tickets, -1, 0},
      {keys::timers, kMost, kMost}, {keys::SoundOff, 5, 1},  {keys::MusicOff, -2, 0},
      {keys::pistolSelect, 9, 2},   {keys::batSelect, 1, 1}, {keys::helmetUsed, -7, 0},
      {"someOtherKey", -40, -40},
  };
  for (const Case& c : cases) {
    store.setInt(c.key, c.written);
    EXPECT_EQ(store.getInt(c.key), c.read) << c.key;
  }
  store.setInt(keys::helmets, 1);
  // The sum returned is the one after clamping: the last helmet goes from 1 to 0, and taking
  // another leaves 0, not -1.
  EXPECT_EQ(store.addInt(keys::helmets, -1), 0);
  EXPECT_EQ(store.addInt(keys::helmets, -1), 0);
  store.setInt(keys::cash, kMost);
  // A plain int sum would overflow here, which is undefined in C++; the wallet stays at the
  // largest int instead.
  EXPECT_EQ(store.addInt(keys::cash, 308), kMost);
}

TEST(ProfileRules, SaturatingAddStopsAtTheEnds) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  struct Case {
    int a, b, sum;
  } cases[] = {{kMost, 308, kMost},  {kMost, 0, kMost},   {kMost - 5, 3, kMost - 2},
               {kLeast, -1, kLeast}, {kMost, kLeast, -1}, {20, 40, 60}};
  for (const Case& c : cases) EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}
