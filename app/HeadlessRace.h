#pragma once
// A race without a window: the desert scene on the chosen level and bike, driven by the autopilot
// as fast as the CPU allows, with a live progress line (at most every half second of wall time)
// on stderr and a final report on stdout.

#include "app/AppOptions.h"

namespace dr::app {

int runHeadlessRace(const AppOptions& options);

} // namespace dr::app
