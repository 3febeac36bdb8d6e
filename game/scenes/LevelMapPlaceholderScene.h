#pragma once
// "bikeSelectLevel 2" until the garage and level map exist: a plain screen whose "playBtn" starts
// the race on the stored level again.

namespace dr {
class Engine;
}

namespace dr::game {

inline constexpr const char* kLevelMapScene = "bikeSelectLevel 2";

void buildLevelMapPlaceholderScene(Engine& engine);

} // namespace dr::game
