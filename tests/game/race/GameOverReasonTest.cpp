// The game over panel says why the race ended.

#include "tests/game/DesertRace.h"

#include "game/core/ConstAndVarClass.h"
#include "game/core/GameMode.h"
#include "game/race/revivePlayer.h"
#include "game/track/desertTrack.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// One way to lose, with the texts it must leave on the panel. The end member is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct Ending {
  const char* what;
  int level;
  void (*end)(DesertRace&);
  const char* reason;
  const char* detail;
};

const Ending kEndings[] = {
    {"a crash nobody revived", 3,
     [](DesertRace& race) {
       // Both the rider and the bike have to count as dead before the revival offer opens; closing
       // that offer is what ends the race.
       shared::heavyBikeTurnControls::isdead = shared::heavyBikeTurns::isdead = true;
       shared::endlessmodeGraphics::gameMode.assume(GameMode::Revival);
       race.race().revivePlayer();
       revivePlayer::find(race.engine)->closeBundleFtn();
     },
     "CRASHED", "No helmet brought you back"},
    {"the level's clock ran out", 1,
     [](DesertRace& race) {
       // Leaves a twentieth of a second on the clock, which the ten frames then use up.
       ConstAndVarClass::find(race.engine)->timeCounter = 0.05f;
       race.frames(10);
     },
     "TIME OVER", "The clock ran out before the finish"},
    {"the finish without the goal", 11,
     [](DesertRace& race) {
       shared::weaponAI::noOfCarsHit = 5; // none of the five target cars destroyed
       desertTrack::find(race.engine)->finishCheck();
       race.seconds(3.0f); // the rider brakes to a stop first
     },
     "GOAL MISSED", "Destroy 5 target cars"},
};

class GameOver : public ::testing::TestWithParam<Ending> {};

// The panel must be hidden while racing and filled in after the ending. The mode is asserted
// first, since the texts mean nothing if the race did not end.
TEST_P(GameOver, SaysWhy) {
  const Ending& e = GetParam();
  DesertRace race({.level = e.level});
  race.begin();
  race.frames(1);
  EXPECT_FALSE(race.visible("gameOverReason"));
  e.end(race);
  // One more frame lets the panel catch up with the new mode.
  race.frames(1);
  ASSERT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::GameOver) << e.what;
  EXPECT_TRUE(race.visible("gameOverReason")) << e.what;
  EXPECT_EQ(race.text("gameOverReason"), e.reason) << e.what;
  EXPECT_EQ(race.text("gameOverDetail"), e.detail) << e.what;
}

INSTANTIATE_TEST_SUITE_P(Endings, GameOver, ::testing::ValuesIn(kEndings));

} // namespace
