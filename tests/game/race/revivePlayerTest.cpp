// Reviving a dead rider: helmets, the helmet offer, the countdown ring, and what a revival puts back.

#include "tests/game/DesertRace.h"

#include "engine/ui/UiImage.h"
#include "game/core/GameMode.h"
#include "game/core/RacePorts.h"
#include "game/race/fillingSprite.h"
#include "game/race/revivePlayer.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// The rider died and the revival screen is up.
struct Dead : DesertRace {
  // Starts a real race and sets the flags of a death by hand, without a crash. The counter has to
  // be 1 before revivePlayer() runs, or that call would raise the stock to 2 helmets.
  explicit Dead(int helmets) : DesertRace({.level = 3, .helmets = helmets}) {
    begin();
    frames(1);
    shared::endlessmodeGraphics::reviveCounter = 1; // not the first death: the helmets are as stored
    shared::heavyBikeTurnControls::isdead = true;
    shared::heavyBikeTurns::isdead = true;
    shared::endlessmodeGraphics::gameMode.assume(GameMode::Revival);
    race().revivePlayer();
  }
  // Dereferenced unchecked, so it may be used just while the race scene with its reviver is
  // loaded.
  revivePlayer& reviver() { return *revivePlayer::find(engine); }
  // The search includes inactive objects because a revival hides the screen, and the ring is still
  // read after that.
  fillingSprite& ring() { return *engine.findIncludingInactive("imageRefill")->get<fillingSprite>(); }
  // -1 lies outside the range of a fill, so a missing image fails a check instead of passing as an
  // empty ring.
  float fill() { return ui->fillOf("imageRefill").value_or(-1.0f); }
};

TEST(revivePlayer, OneHelmetIsSpentAndTheRiderRestartsAtOnce) {
  Dead race(1);
  const float z = race.bike().transform().position().z;
  // A slowed game makes the later check for a scale of 1 meaningful.
  race.engine.time().setScale(0.2f);
  ASSERT_TRUE(race.press("reviveBtn"));
  EXPECT_EQ(race.store.getInt(keys::helmets), 0);
  EXPECT_EQ(race.store.getInt(keys::helmetUsed), 1);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Idle);
  EXPECT_FLOAT_EQ(race.bike().transform().position().z, z + revivePlayer::kForwardOnRevival);
  EXPECT_EQ(race.engine.time().scale(), 1.0f);
  EXPECT_FALSE(shared::heavyBikeTurns::isdead);
  EXPECT_FALSE(race.visible("canvas"));
  EXPECT_FALSE(shared::revivePlayer::stopTimer);
  EXPECT_TRUE(race.ring().reset);
}

// The rivals (level 3 has both) wait parked 200 behind, then follow again from 100 behind.
TEST(revivePlayer, TheRivalsComeBackBehindTheRevivedRider) {
  Dead race(1);
  ASSERT_TRUE(race.press("reviveBtn"));
  // Read after the press, because the revival has already moved the bike forward and the rivals
  // are placed relative to its new position.
  const float z = race.bike().transform().position().z;
  for (const char* name : {"opponentFatguyBike", "heavybike endless"}) {
    SceneObject* rival = race.engine.find(name);
    ASSERT_NE(rival, nullptr);
    EXPECT_FALSE(rival->get<RivalRacer>()->followsPlayer()) << name;
    EXPECT_NEAR(rival->transform().position().z, z - revivePlayer::kRivalsBehind, 0.5f) << name;
  }
  race.seconds(revivePlayer::kStartFollowSeconds);
  for (const char* name : {"opponentFatguyBike", "heavybike endless"})
    EXPECT_TRUE(race.engine.find(name)->get<RivalRacer>()->followsPlayer()) << name;
}

// Both calls go straight to the handler with no frame between them. The second must change
// nothing: one of two helmets is left and one revival counted.
TEST(revivePlayer, ADoublePressSpendsOneHelmet) {
  Dead race(2);
  race.reviver().revival();
  race.reviver().revival();
  EXPECT_EQ(race.store.getInt(keys::helmets), 1);
  EXPECT_EQ(race.reviver().revivals, 1);
}

TEST(revivePlayer, NothingRevivesAfterGameOver) {
  Dead race(2);
  // With two helmets in stock, the finished race is the one reason left to refuse. Both ways into
  // a revival are tried.
  shared::endlessmodeGraphics::gameMode.assume(GameMode::GameOver);
  const float z = race.bike().transform().position().z;
  race.reviver().revival();
  race.reviver().reStartPlayer();
  EXPECT_EQ(race.store.getInt(keys::helmets), 2);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::GameOver);
  EXPECT_FLOAT_EQ(race.bike().transform().position().z, z);
}

TEST(revivePlayer, NoHelmetOpensTheOfferAndHoldsTheCountdown) {
  Dead race(0);
  // The screen's own press, not the automatic one: make sure the offer was not open already.
  race.ui->findElement("bundlePanel")->setActive(false);
  // Cleared for the same reason as the panel: the constructor's empty stock had already set it, so
  // the check below would pass without the press.
  shared::revivePlayer::stopTimer = false;
  ASSERT_TRUE(race.press("reviveBtn"));
  EXPECT_TRUE(race.visible("bundlePanel"));
  EXPECT_TRUE(shared::revivePlayer::stopTimer);
  EXPECT_TRUE(race.audio.allPaused());
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Revival);
  EXPECT_EQ(race.store.getInt(keys::helmets), 0);
}

TEST(revivePlayer, ClosingTheOfferEndsTheRaceWithTheGameOverWallet) {
  Dead race(0);
  // Game over pays the live score plus the distance cash, so the expected wallet is 600 plus
  // whatever the bike's position is worth.
  shared::heavyBikeTurnControls::score = 600; // the wallet was 0 at the start
  ASSERT_TRUE(race.press("closeBundleBtn"));
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::GameOver);
  EXPECT_TRUE(race.visible("gameOverPanel"));
  EXPECT_FALSE(race.visible("bundlePanel"));
  EXPECT_FALSE(race.audio.allPaused());
  EXPECT_EQ(race.cash(), 600 + race.race().distanceCash());
}

// --- The countdown ring ---

TEST(fillingSprite, FillsInTenSecondsOfRealTimeWhileTheGameStands) {
  Dead race(1);
  // With game time stopped, the ring can fill from real time alone. 300 frames are 5 of its 10
  // seconds, hence a fill of 0.5.
  race.engine.time().setScale(0.0f);
  race.frames(300);
  EXPECT_NEAR(race.fill(), 0.5f, 0.002f);
  EXPECT_EQ(race.text("Helmets"), "1X");
  // That makes 599 frames, one short of ten seconds. The single frame after it ends the race,
  // which pins the limit to the frame.
  race.frames(299);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Revival);
  race.frames(1);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::GameOver);
  EXPECT_TRUE(race.visible("gameOverPanel"));
  EXPECT_FALSE(race.visible("canvas"));
}

TEST(fillingSprite, HoldsWhileTheHelmetOfferIsOpen) {
  Dead race(0); // no helmet: the offer opened with the screen
  ASSERT_TRUE(shared::revivePlayer::stopTimer);
  const float held = race.ring().adder;
  // 15 seconds, longer than a full countdown, so a ring that kept running would have ended the
  // race.
  race.frames(900);
  EXPECT_EQ(race.ring().adder, held);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Revival);
}

TEST(fillingSprite, ARevivalStartsTheNextCountdownFromEmpty) {
  // Two helmets, so that one is left for the second death. With none, the offer would open and
  // hold the countdown this test has to measure.
  Dead race(2);
  race.frames(300);
  race.press("reviveBtn");
  EXPECT_EQ(race.ui->fillOf("imageRefill").value_or(-1.0f), 0.0f);
  // The next death counts a full ten seconds again.
  shared::heavyBikeTurnControls::isdead = true;
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Revival);
  race.race().revivePlayer();
  // Five seconds had already run before the revival. If they were carried over, the race would end
  // about halfway through these frames.
  race.frames(599);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Revival);
  race.frames(1);
  EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::GameOver);
}

} // namespace
