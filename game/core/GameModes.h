#pragma once
// The values of the race state `endlessmodeGraphics::gameMode`.
//   any -> Idle            the race scene starts; also just before restart / menu / next level
//   Idle <-> Pause         pause button or Back, once the race runs, the rider lives and steering is on
//   Idle -> Revival        the rider controller's revival screen after a fatal crash
//   Revival -> Idle        a helmet (or a video reward) revives
//   Revival -> GameOver    the revive countdown runs out or the offer is closed
//   any -> GameOver        game over after a time-over brake; the level-1 countdown expires
//   any -> LevelComplete   3 s after the finish was passed with the goal met

namespace dr::game::GameMode {

inline constexpr const char* Idle = "Idle";
inline constexpr const char* Pause = "Pause";
inline constexpr const char* Revival = "Revival";
inline constexpr const char* GameOver = "GameOver";
inline constexpr const char* LevelComplete = "LevelComplete";

} // namespace dr::game::GameMode
