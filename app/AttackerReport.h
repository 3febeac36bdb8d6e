#pragma once
// The race's attackers as the level report and the state dump give them: the helicopter, the
// armed jeep (health, state, rockets fired), each gangster (its state, and whether the player has
// left it behind) and the rockets and missiles still in flight. Read through the attackers' port,
// so it holds whatever the scene made.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace dr {
class Engine;
}

namespace dr::app {

// One line per attacker kind that was in the race ("jeep: destroyed by missile with 812 left, 9
// rockets fired"); empty when there were none.
std::vector<std::string> attackerReport(Engine& engine);
// One entry per attacker: kind, name, state, position, and health / shots where they apply.
nlohmann::json attackerDump(Engine& engine);

} // namespace dr::app
