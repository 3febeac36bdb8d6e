#pragma once
// A headless run of one named scene (--headless --scene NAME) for --frames frames (60 by default),
// or until the user asks to leave. It claims its profile first (exit 2 when another game has it);
// leaving always dumps (--dump), then saves the profile.

#include "app/AppOptions.h"

namespace dr::app {

// Returns the process exit code.
int runGame(const AppOptions& options);

} // namespace dr::app
