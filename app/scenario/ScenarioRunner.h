#pragma once
// Runs a parsed scenario script against a headless GameSession, command by command, and stops at
// the first failure. It claims its profile first (a profile another game has is refused), checks
// what only the assembled game can tell (scene names, folders to write to), and ends through the
// game's own way out: dump (when `dumpPath` is set), then save, after the last command, after a
// failure (unless the script says `on-failure discard`) and on SIGINT or SIGTERM, which stop it
// between two frames.
// Exit codes: 0 all passed; 1 a command failed, or the dump or the save failed; 2 the script is
// malformed or its profile is in use (nothing ran); 128 + N stopped by signal N (and saved).

#include "app/scenario/ScriptParser.h"

#include <iosfwd>
#include <string>

namespace dr::app {

struct ScenarioResult {
  int exitCode = 0;
  std::string message; // what failed, naming the line and the command
};

// `name` is used in messages ("race.txt:12: ..."). Output of print and dump goes to `out`.
ScenarioResult runScenario(const std::string& scriptText, const std::string& name, std::ostream& out,
                           const std::string& dumpPath = "");

} // namespace dr::app
