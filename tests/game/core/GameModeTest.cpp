/*
 * Compares the table of allowed race state moves with a rule written out independently, then
 * checks the state object that applies it. The table only advises: a move outside it still takes
 * effect, but is logged and counted as stray.
 */
#include "game/core/GameMode.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <array>

using namespace dr;
using namespace dr::game;

namespace {

constexpr std::array kModes{GameMode::None,     GameMode::Idle,          GameMode::Pause,
                            GameMode::Revival, GameMode::GameOver, GameMode::LevelComplete};

} // namespace

// Six modes give 36 pairs, of which 25 are allowed: four targets from all six modes, plus Idle to
// Pause. Staying in the same mode counts as a move, so Idle to Idle is allowed and Pause to Pause
// is not.
TEST(GameMode, TheTableAllowsPauseOnlyFromARunningRace) {
  for (GameMode from : kModes)
    for (GameMode to : kModes) {
      // Idle, Revival, GameOver and LevelComplete are reached from anywhere; Pause only from Idle;
      // nothing goes back to "no race yet".
      const bool expected = to == GameMode::Pause ? from == GameMode::Idle : to != GameMode::None;
      EXPECT_EQ(gameModeMoveAllowed(from, to), expected)
          << gameModeName(from) << " -> " << gameModeName(to);
    }
}

TEST(GameMode, NamesAreTheRaceStateStrings) {
  EXPECT_EQ(gameModeName(GameMode::None), "");
  EXPECT_EQ(gameModeName(GameMode::Idle), "Idle");
  EXPECT_EQ(gameModeName(GameMode::Pause), "Pause");
  EXPECT_EQ(gameModeName(GameMode::Revival), "Revival");
  EXPECT_EQ(gameModeName(GameMode::GameOver), "GameOver");
  EXPECT_EQ(gameModeName(GameMode::LevelComplete), "LevelComplete");
}

TEST(GameMode, AMoveOutsideTheTableIsMadeButLoggedAndCounted) {
  Log log;
  log.setPrinting(false);
  GameModeState state;
  state.to(GameMode::Idle, log);
  state.to(GameMode::Pause, log);
  state.to(GameMode::Idle, log);
  EXPECT_EQ(state.strayMoves(), 0);
  // Allowed moves must leave no trace in the log.
  EXPECT_FALSE(log.contains("gameMode"));

  state.to(GameMode::GameOver, log);
  state.to(GameMode::Pause, log); // a finished race cannot pause
  EXPECT_EQ(state, GameMode::Pause);
  EXPECT_EQ(state.name(), "Pause");
  EXPECT_EQ(state.strayMoves(), 1);
  EXPECT_TRUE(log.contains("gameMode: move from \"GameOver\" to \"Pause\""));

  // Unlike a move, this sets the mode without consulting the table.
  state.assume(GameMode::Idle); // setting up a situation starts the count afresh
  EXPECT_EQ(state.strayMoves(), 0);
}
