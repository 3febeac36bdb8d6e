#pragma once
// What one race has paid into the stored wallet ("cash"), so that every way out of the race adds
// only what it has not paid yet and a purchase made during the race is never undone.
//
// A race earns two things: rewards and distance cash D. Rewards are seen two ways: the rider's
// `score` (the wallet at the rider's last start or revival plus the rewards since then) and the
// bike's `score` (every reward of the race). Each payment names the figure it pays from; the wallet
// adds the part of it not yet paid, never a negative amount, to the stored "cash" as it is now.
// So a race that leaves by a single way ends with exactly the wallet it would have had by
// overwriting, and several payments in one race never pay the same earning twice.

namespace dr {
class SettingsStore;
}

namespace dr::game {

class RaceWallet {
public:
  // The rider starts (or restarts after a revival) with the stored wallet `storedCash`; rewards from
  // before this life that were never paid are left behind, as the rider's score drops them too.
  void beginLife(int storedCash);

  // Pays from the rider's score, plus D when `withDistance`. Returns the amount added.
  int payFromRider(SettingsStore& store, int riderScore, int distanceCash, bool withDistance);
  // Pays from the bike's score plus D (level complete). Returns the amount added.
  int payFromBike(SettingsStore& store, int bikeScore, int distanceCash);

  int paidRewards() const { return paidRewards_; }
  int paidDistance() const { return paidDistance_; }

private:
  int pay(SettingsStore& store, int rewards, int distance);

  int lifeBase_ = 0;       // stored wallet at the start of the rider's current life
  int paidBeforeLife_ = 0; // rewards paid before the current life began
  int paidRewards_ = 0;    // rewards paid in this race
  int paidDistance_ = 0;   // distance cash paid in this race
};

} // namespace dr::game
