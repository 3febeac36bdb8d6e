#pragma once
// Owns everything one run of the game needs: the profile, the clock, the engine with the game
// installed, and the loop that drives frames until the game ends, a frame limit is reached or the
// user asks to leave. Leaving always saves the profile.

#include "app/AppOptions.h"

namespace dr::app {

// Returns the process exit code.
int runGame(const AppOptions& options);

} // namespace dr::app
