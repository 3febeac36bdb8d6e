/*
 * Keeps running totals of what the race has paid and adds only the growth of each new figure to
 * the stored cash.
 */
#include "game/race/RaceWallet.h"

#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"

#include <algorithm>

namespace dr::game {

void RaceWallet::beginLife(int storedCash) {
  lifeBase_ = storedCash;
  paidBeforeLife_ = paidRewards_;
}

int RaceWallet::payFromRider(SettingsStore& store, int riderScore, int distanceCash, bool withDistance) {
  // The rider's rewards as a race total: what earlier lives banked plus this life's gain.
  const int rewards = saturatingAdd(paidBeforeLife_, riderScore - lifeBase_);
  // Passing the distance already paid makes its difference zero. With a base of 1000, a score of
  // 1300 pays 300; after a revival at 1300, a score of 1450 gives 300 + 150 and pays 150.
  return pay(store, rewards, withDistance ? distanceCash : paidDistance_);
}

int RaceWallet::payFromBike(SettingsStore& store, int bikeScore, int distanceCash) {
  return pay(store, bikeScore, distanceCash);
}

int RaceWallet::pay(SettingsStore& store, int rewards, int distance) {
  const int newRewards = std::max(0, rewards - paidRewards_);
  const int newDistance = std::max(0, distance - paidDistance_);
  paidRewards_ += newRewards;
  paidDistance_ += newDistance;
  const int amount = saturatingAdd(newRewards, newDistance);
  if (amount > 0) store.addInt(keys::cash, amount);
  return amount;
}

} // namespace dr::game
