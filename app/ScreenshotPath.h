#pragma once
// Where the window's F12 screenshots go: ~/Pictures when it exists, else
// $XDG_DATA_HOME/dustriders/screenshots (or ~/.local/share/dustriders/screenshots), named
// "dustriders-YYYYMMDD-HHMMSS.png" by local time. A name already taken (two shots in one second)
// gets "-2", "-3" ... so no screenshot ever replaces another.

#include <ctime>
#include <filesystem>
#include <string>

namespace dr::app {

// The path for a screenshot taken now; creates the fallback folder when needed.
std::string screenshotPath();

// "dustriders-<stamp>.png" in `dir`, or the first of "-2", "-3" ... not yet taken.
std::string freeScreenshotName(const std::filesystem::path& dir, const std::tm& when);

} // namespace dr::app
