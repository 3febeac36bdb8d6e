#pragma once
// The race state carried by `shared::endlessmodeGraphics::gameMode`, and the one door every change of it
// goes through. Its table of moves:
//   any -> Idle            the race scene starts; also just before restart / menu / next level,
//                          and a revival
//   Idle <-> Pause         pause button or Back, once the race runs, the rider lives and steering is on
//   Idle -> Revival        the rider controller's revival screen after a fatal crash; the Harley
//                          rider's screen opens from any state, so any -> Revival
//   any -> GameOver        the revival countdown or offer ends; a time-over brake; the level-1 timer
//   any -> LevelComplete   3 s after the finish was passed with the goal met
// So the one move outside the table is into Pause from anything but Idle. Such a move is still
// made (the caller's own rule chose it) but logged as an error and counted, never silent.

#include <string>
#include <string_view>

namespace dr {
class Log;
}

namespace dr::game {

enum class GameMode { None, Idle, Pause, Revival, GameOver, LevelComplete };

// "Idle", "Pause", "Revival", "GameOver", "LevelComplete"; "" for None (before the first race).
std::string_view gameModeName(GameMode mode);
// Whether the table holds the move from `from` to `to`.
bool gameModeMoveAllowed(GameMode from, GameMode to);

class GameModeState {
public:
  GameMode value() const { return mode_; }
  // The name scripts and the dump show.
  const std::string& name() const { return name_; }
  const std::string* nameRef() const { return &name_; }
  friend bool operator==(const GameModeState& state, GameMode mode) { return state.mode_ == mode; }

  // The one way a race moves its state (see the table above).
  void to(GameMode next, Log& log);
  // Sets the state without a move: the application-start reset, and tests or scripts that set up
  // a situation.
  void assume(GameMode mode);
  // Moves made outside the table since the last assume().
  int strayMoves() const { return strayMoves_; }

private:
  GameMode mode_ = GameMode::None;
  std::string name_;
  int strayMoves_ = 0;
};

} // namespace dr::game
