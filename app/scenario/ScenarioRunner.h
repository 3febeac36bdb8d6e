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

#include <functional>
#include <iosfwd>
#include <string>

namespace dr::app {

struct ScenarioResult {
  int exitCode = 0;
  std::string message; // what failed, naming the line and the command
};

class GameSession;

// What a run with a picture adds: the session is shown to a window before the first command, and
// `screenshot FILE` writes the last frame (without this hook it fails, saying why).
struct ScenarioHooks {
  std::function<void(GameSession&)> sessionMade;
  std::function<bool(const std::string& path, std::string& error)> screenshot;
};

// `name` is used in messages ("race.txt:12: ..."). Output of print and dump goes to `out`.
ScenarioResult runScenario(const std::string& scriptText, const std::string& name, std::ostream& out,
                           const std::string& dumpPath = "", const ScenarioHooks& hooks = {});

} // namespace dr::app
