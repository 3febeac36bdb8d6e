#pragma once
// What can be known wrong about a script's path before anything runs: an unknown time.*, ui.*,
// audio.*, screen.* or ads.requests.* name, or a word that is no path at all. The paths themselves
// are listed in StatePaths.h; names only the running game knows are not checked here.

#include <string>

namespace dr::app {

// "" when the path may resolve once the game runs, else why it never will.
std::string checkPathForm(const std::string& path);

} // namespace dr::app
