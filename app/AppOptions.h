#pragma once
// What the command line asked for. Filled by parseCommandLine (the only user of CLI11).

#include <cstdint>
#include <optional>
#include <string>

namespace dr::app {

// The most frames one run (--frames) or one script command (frames, wait, until) may ask for:
// about 19 days of game clock, far beyond any race, and well inside the 32-bit frame counters.
inline constexpr int kMaxFrames = 100'000'000;

struct AppOptions {
  bool headless = false;
  int frames = -1;           // frames to run, -1 = until the game ends
  std::uint32_t seed = 1;    // gameplay random seed
  std::string profile;       // profile path, ":memory:", or "" for the default location
  std::string settings;      // settings file, ":memory:", or "" for the default location
  std::string screenshot;    // --screenshot FILE: render offscreen and write the last frame
  std::string dump;          // --dump FILE: the game's state as JSON when it ends
  std::string frameStats;    // --frame-stats FILE: per-frame times as CSV (with a window)
  std::string status;        // --status FILE: steps, scene and focus, kept current (with a window)
  std::string writeIcon;     // --write-icon FILE: the game's icon as a PNG, then exit
  int iconSize = 256;        // --icon-size N: its size in pixels
  std::string scene;         // --scene NAME: start in that scene
  int level = 0;             // --level N: race on that level (0: the stored one)
  int bike = 1;              // --bike 1|2: heavy bike or Harley
  bool autopilot = false;    // --autopilot: the computer rides
  std::string ads;           // --ads TEXT: the house ads' settings (AdConfig text), over the settings file
  std::string script;        // `script FILE`: a scenario to run headless ("-" reads standard input)
  bool renderScript = false; // `script FILE --render`: in an offscreen window, every frame drawn
};

// Parses argv; returns an exit code when the program should stop now (--help, --version, a bad
// value), after printing what CLI11 has to say.
std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& options);

} // namespace dr::app
