#pragma once
// Runs a parsed scenario script against a headless GameSession, command by command, and stops at
// the first failure. Exit codes: 0 all passed, 1 a command failed, 2 the script is malformed.

#include "app/scenario/ScriptParser.h"

#include <iosfwd>
#include <string>

namespace dr::app {

struct ScenarioResult {
  int exitCode = 0;
  std::string message; // what failed, naming the line and the command
};

// `name` is used in messages ("race.txt:12: ..."). Output of print and dump goes to `out`.
ScenarioResult runScenario(const std::string& scriptText, const std::string& name, std::ostream& out);

} // namespace dr::app
