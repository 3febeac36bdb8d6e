#pragma once
// What the level map says about each of the thirty levels: its title, how long its road is and what
// it asks of the rider. The objective says the level's real goal (the one the finish checks), so a
// player knows before the start what wins the level. Levels are 1..30; others get empty texts.

#include <string>

namespace dr::game::levels {

const std::string& levelName(int level);
// The road from the start to the finish, "1.42 Km", from the level table's finish.
std::string levelDistance(int level);
const std::string& levelObjective(int level);

} // namespace dr::game::levels
