#pragma once
// The lanes the supply pickups and the magnet are dealt to: x 4.118, 3.129, 1.828 and 2.485. Only
// the first three are ever drawn, uniformly, from the race's seeded random numbers.

#include <array>

namespace dr {
class Random;
}

namespace dr::game {

inline constexpr std::array<float, 4> kPickupLanes = {4.118f, 3.129f, 1.828f, 2.485f};

// One of the first three lanes, by a uniform draw from {0, 1, 2}.
float drawPickupLane(Random& random);

} // namespace dr::game
