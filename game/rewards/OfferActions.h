#pragma once
// What a granted offer does in the race besides the stock it adds: helmets revive the player,
// timers close the timer offer; boosts fill the boost gauge, and boosts, shields, bullets and
// missiles close the weapons' supply panel.

#include <string>

namespace dr {
class Engine;
}

namespace dr::game {

// `key` is the profile key the offer credited ("helmets", "timers", ...).
void applyInRace(Engine& engine, const std::string& key);

} // namespace dr::game
