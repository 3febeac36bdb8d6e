/*
 * Indexes the lane table; the draw's upper bound is exclusive.
 */
#include "game/track/PickupLanes.h"

#include "engine/core/Random.h"

namespace dr::game {

float drawPickupLane(Random& random) { return kPickupLanes[static_cast<std::size_t>(random.range(0, 3))]; }

} // namespace dr::game
