#pragma once
// A headless run of one named scene (--headless --scene NAME) for --frames frames (60 by default),
// or until the user asks to leave. Leaving always saves the profile.

#include "app/AppOptions.h"

namespace dr::app {

// Returns the process exit code.
int runGame(const AppOptions& options);

} // namespace dr::app
