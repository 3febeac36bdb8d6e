// The stored wallet after each way out of a race, and after several writes in one race: every
// earning is paid once, and nothing bought during the race is taken back.

#include "game/race/RaceWallet.h"
#include "tests/game/DesertRace.h"

#include "engine/platform/SettingsStore.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

constexpr int kWallet = 1000;   // W: "cash" when the rider started
constexpr int kRewards = 300;   // the rider's score grew by this
constexpr int kBikeScore = 250; // H: the bike's own count of the race's rewards
constexpr float kBikeZ = 100.0f;
constexpr int kDistanceCash = 500; // D at z = 100

// A race under way: the rider has earned kRewards, the bike counted kBikeScore, the bike is at kBikeZ.
struct Race : DesertRace {
  // The order matters: the scores and position are set after the first frame, so that frame cannot
  // change them. The rider's score includes the starting wallet (1000 + 300), while the bike's
  // counts rewards only. The addition saturates because one test starts with a full wallet, where
  // a plain sum would overflow.
  explicit Race(int wallet = kWallet) : DesertRace({.level = 3, .cash = wallet}) {
    declareProfileRanges(store);
    begin();
    frames(1);
    shared::heavyBikeTurnControls::score = saturatingAdd(wallet, kRewards);
    shared::heavyBikeTurns::score = kBikeScore;
    placeBike(kBikeZ);
  }
};

// One way to leave the race and the exact wallet expected afterwards; the name also becomes part
// of the test's name.
struct WayOut {
  const char* name;
  std::function<void(Race&)> leave;
  int cash;
};

class WalletTable : public ::testing::TestWithParam<WayOut> {};

TEST_P(WalletTable, LeavesTheWalletOfTheTable) {
  Race race;
  // The expected sums rest on this distance cash, so a wrong value stops the test here instead of
  // showing up as a wrong wallet.
  ASSERT_EQ(race.race().distanceCash(), kDistanceCash);
  GetParam().leave(race);
  EXPECT_EQ(race.cash(), GetParam().cash) << GetParam().name;
}

// Sets the mode directly and then makes the call that pays, without playing a race to its end.
void over(Race& r) {
  shared::endlessmodeGraphics::gameMode.assume(GameMode::GameOver);
  r.race().gameOverFtn();
}
void complete(Race& r) {
  shared::endlessmodeGraphics::gameMode.assume(GameMode::LevelComplete);
  r.race().levelCompleteFtn();
}

// Rewards and distance are paid at different moments. Pausing gives 1000 + 300 = 1300, and a
// restart or the menu after it adds the 500 for distance. Completing the level pays by the bike's
// count, 1000 + 500 + 250 = 1750. Going to the menu while racing pays nothing.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, WalletTable,
    ::testing::Values(WayOut{"pause", [](Race& r) { r.race().Paused(); }, kWallet + kRewards},
                      WayOut{"game over", over, kWallet + kRewards + kDistanceCash},
                      WayOut{"level complete", complete, kWallet + kDistanceCash + kBikeScore},
                      WayOut{"restart from pause",
                             [](Race& r) {
                               r.race().Paused();
                               r.race().restartFtn();
                             },
                             kWallet + kRewards + kDistanceCash},
                      WayOut{"restart while racing", [](Race& r) { r.race().restartFtn(); },
                             kWallet + kRewards},
                      WayOut{"restart from the revival screen",
                             [](Race& r) {
                               shared::endlessmodeGraphics::gameMode.assume(GameMode::Revival);
                               r.race().restartFtn();
                             },
                             kWallet + kRewards},
                      WayOut{"menu from pause",
                             [](Race& r) {
                               r.race().Paused();
                               r.race().menuFtn();
                             },
                             kWallet + kRewards + kDistanceCash},
                      WayOut{"menu while racing", [](Race& r) { r.race().menuFtn(); }, kWallet},
                      WayOut{"next level",
                             [](Race& r) {
                               complete(r);
                               // The level's end has already paid, so moving on to the next level
                               // must leave the wallet as it is.
                               const int afterComplete = r.cash();
                               r.race().nextLevelFtn();
                               EXPECT_EQ(r.cash(), afterComplete);
                             },
                             kWallet + kDistanceCash + kBikeScore}),
    [](const auto& info) {
      std::string n = info.param.name;
      // Test names may hold only letters, digits and underscores, so "game over" becomes
      // "game_over".
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

// --- Several writes in one race ---

TEST(RaceWallet, PauseThenLevelCompletePaysTheRewardsOnce) {
  Race race;
  // With equal counts the pause has already covered the bike's rewards, so completing the level
  // adds only the distance: 1000 + 300 + 500 = 1800.
  shared::heavyBikeTurns::score = kRewards; // the bike saw the same coins and knock-outs
  race.race().Paused();
  race.race().resumeFtn();
  complete(race);
  EXPECT_EQ(race.cash(), kWallet + kRewards + kDistanceCash);
}

TEST(RaceWallet, APurchaseDuringTheRaceSurvivesALaterPause) {
  Race race;
  // The pause has to add the 300 earned to the stored 500, giving 800. Writing the rider's score
  // of 1300 over it would hand the spent money back.
  race.store.setInt(keys::cash, kWallet - 500); // helmets bought during the race
  race.race().Paused();
  EXPECT_EQ(race.cash(), kWallet - 500 + kRewards);
}

TEST(RaceWallet, RestartAfterGameOverKeepsTheDistanceCash) {
  Race race;
  // Game over brings the wallet to 1800; the restart must neither pay again nor fall back to an
  // earlier amount.
  over(race);
  race.race().restartFtn();
  EXPECT_EQ(race.cash(), kWallet + kRewards + kDistanceCash);
}

TEST(RaceWallet, TheLauncherBoughtAfterGameOverStaysPaidForAfterRestart) {
  Race race;
  race.store.setInt(keys::cash, 69200);
  // Starts a new count from the changed wallet; otherwise the whole jump from 1000 to 69200 would
  // look like earnings.
  race.race().riderLifeBegins();
  shared::heavyBikeTurnControls::score = 69200 + kRewards;
  over(race);
  // 69200 + 300 + 500 is exactly 70000, which the launcher then uses up, so money put back by the
  // restart would show as anything but 0.
  ASSERT_EQ(race.cash(), 70000);
  race.race().BuyMissileLauncher();
  ASSERT_EQ(race.cash(), 0);
  race.race().restartFtn();
  EXPECT_EQ(race.cash(), 0);
}

TEST(RaceWallet, EachPausePaysOnlyTheRewardsSinceTheLastOne) {
  Race race;
  race.race().Paused();
  race.race().resumeFtn();
  // Only this increase is new: the first pause paid up to a score of 1300, and the second pays the
  // step to 1500.
  shared::heavyBikeTurnControls::score += 200;
  race.race().Paused();
  EXPECT_EQ(race.cash(), kWallet + kRewards + 200);
}

TEST(RaceWallet, ARiderScoreBelowWhatWasPaidTakesNothingBack) {
  Race race;
  race.race().Paused();
  race.race().resumeFtn();
  // The score is now 300 below what was paid. The difference is negative and has to count as zero,
  // not as a deduction.
  shared::heavyBikeTurnControls::score = kWallet; // whatever lowered it, the wallet does not pay it back
  race.race().Paused();
  EXPECT_EQ(race.cash(), kWallet + kRewards);
}

TEST(RaceWallet, ARevivedRiderCountsFromTheWalletAtTheRevival) {
  Race race;
  race.race().Paused(); // pays the first life's rewards
  race.race().resumeFtn();
  // Moves the starting point to the current wallet of 1300. The score of 1400 then stands for 100
  // new rewards, and game over ends at 1300 + 100 + 500 = 1900.
  race.race().riderLifeBegins();
  shared::heavyBikeTurnControls::score = race.cash() + 100; // the revived rider starts from the wallet
  over(race);
  EXPECT_EQ(race.cash(), kWallet + kRewards + 100 + kDistanceCash);
}

TEST(RaceWallet, ASecondEndOfTheRacePaysNothing) {
  Race race;
  complete(race);
  const int once = race.cash();
  complete(race);
  EXPECT_EQ(race.cash(), once);
  // A different ending after the first one still changes the mode, but it pays nothing more.
  over(race);
  EXPECT_EQ(race.cash(), once);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::GameOver);
}

TEST(RaceWallet, ASecondGameOverPaysNothing) {
  Race race;
  over(race);
  // Compares with the wallet after the first game over, so the test holds whatever that one paid.
  const int once = race.cash();
  over(race);
  EXPECT_EQ(race.cash(), once);
}

TEST(RaceWallet, AFullWalletStaysFullInsteadOfWrapping) {
  constexpr int kFull = std::numeric_limits<int>::max();
  const std::pair<const char*, std::function<void(Race&)>> ways[] = {
      {"pause", [](Race& r) { r.race().Paused(); }}, {"game over", over}, {"level complete", complete}};
  for (const auto& [name, leave] : ways) {
    // Each way out gets its own race starting at the largest int, where one more unit of cash
    // would overflow.
    Race race(kFull);
    leave(race);
    EXPECT_EQ(race.cash(), kFull) << name;
  }
}

// --- The ledger on its own ---

TEST(RaceWalletLedger, PaysFromTheBikeOnlyWhatTheRiderDidNotAlreadyPay) {
  SettingsStore store(":memory:");
  store.setInt(keys::cash, 50);
  RaceWallet wallet;
  wallet.beginLife(50);
  // The life began at 50, so a score of 90 means 40 in rewards; no distance is paid yet.
  EXPECT_EQ(wallet.payFromRider(store, 50 + 40, 0, false), 40);
  EXPECT_EQ(wallet.payFromBike(store, 30, 10), 10); // 30 of rewards were already paid as 40
  // The ledger keeps running totals of rewards and distance. Of the bike's 60, 40 are already
  // paid, which leaves 20, and the distance of 10 was settled by the call before. The wallet ends
  // at 50 + 40 + 10 + 20 = 120.
  EXPECT_EQ(wallet.payFromBike(store, 60, 10), 20);
  EXPECT_EQ(store.getInt(keys::cash), 50 + 40 + 10 + 20);
  EXPECT_EQ(wallet.paidRewards(), 60);
  EXPECT_EQ(wallet.paidDistance(), 10);
}

} // namespace
