#pragma once
// The game's icon, painted in code like everything else: a round badge with the sunset sky,
// the desert, the road running to the horizon between its red and white kerbs, and the rider
// seen from behind, outlined in the HUD's dark brown. Transparent outside the badge.

#include "engine/render/Image.h"

namespace dr::game {

// A `size` x `size` picture (16..1024 pixels; other sizes are clamped), smoothed at the edges.
Image paintGameIcon(int size);

} // namespace dr::game
