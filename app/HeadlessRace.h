#pragma once
// A race without a window: the desert scene on the chosen level and bike, driven by the autopilot
// as fast as the CPU allows. A live progress line on stderr (at most every half second of wall
// time) gives the level, the frame, the metres ridden and still to go to the finish, the speed in
// km/h as the HUD shows it, the stored cash and the race state; the report on stdout gives the
// result, the race time in seconds of game clock and in frames, the metres, the cash earned and
// the wallet, and where the profile went. --level is for this run only (never stored).

#include "app/AppOptions.h"

namespace dr::app {

int runHeadlessRace(const AppOptions& options);

} // namespace dr::app
