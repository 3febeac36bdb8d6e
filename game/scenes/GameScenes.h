#pragma once
// Registers every scene of the game with the engine, by the names the game loads them by.

namespace dr {
class Engine;
}

namespace dr::game {

void registerGameScenes(Engine& engine);

} // namespace dr::game
