#pragma once
// The names the game loads its scenes by.

namespace dr::game {

inline constexpr const char* kSplashScene = "splash";
inline constexpr const char* kMainMenuScene = "mainMenu3";

} // namespace dr::game
