/*
 * Names race states, judges moves between them and applies them, keeping the mode and its stored
 * text in step because nameRef() hands out a pointer to that text.
 */
#include "game/core/GameMode.h"

#include "engine/core/Log.h"

namespace dr::game {

std::string_view gameModeName(GameMode mode) {
  switch (mode) {
  case GameMode::None:
    return "";
  case GameMode::Idle:
    return "Idle";
  case GameMode::Pause:
    return "Pause";
  case GameMode::Revival:
    return "Revival";
  case GameMode::GameOver:
    return "GameOver";
  case GameMode::LevelComplete:
    return "LevelComplete";
  }
  // Reached only by a value outside the enumeration, such as a cast integer.
  return "";
}

bool gameModeMoveAllowed(GameMode from, GameMode to) {
  switch (to) {
  case GameMode::None:
    return false;
  case GameMode::Pause:
    // Pause to Pause fails too, so pausing twice counts as a stray move.
    return from == GameMode::Idle;
  default:
    return true;
  }
}

void GameModeState::to(GameMode next, Log& log) {
  if (!gameModeMoveAllowed(mode_, next)) {
    ++strayMoves_;
    // Logged before the assignments below, while `name_` still holds the state being left.
    log.error("gameMode: move from \"" + name_ + "\" to \"" + std::string(gameModeName(next)) +
              "\" is not in the race's table");
  }
  mode_ = next;
  name_ = gameModeName(next);
}

void GameModeState::assume(GameMode mode) {
  mode_ = mode;
  name_ = gameModeName(mode);
  strayMoves_ = 0;
}

} // namespace dr::game
