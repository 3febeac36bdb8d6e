#pragma once
// The attackers' sounds, registered with the game's others: "rotor" (the helicopter's blades, a
// loop), "fire" (a crackling blaze, a loop), "jeepHit" (a bullet on sheet metal), "warning" (the
// missile alarm's two beeps).

#include <vector>

namespace dr {
class ClipLibrary;
class NoiseSource;
} // namespace dr

namespace dr::game {

namespace effects {
std::vector<float> rotor(NoiseSource& noise);
std::vector<float> fire(NoiseSource& noise);
std::vector<float> jeepHit(NoiseSource& noise);
std::vector<float> warning(NoiseSource& noise);
} // namespace effects

void registerAttackerSounds(ClipLibrary& clips);

} // namespace dr::game
