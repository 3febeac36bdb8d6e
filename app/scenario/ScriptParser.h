#pragma once
// Reads a scenario script: one command per line, `#` starts a comment, words split like a shell
// (double or single quotes keep spaces, a backslash escapes the next character). Every line is
// checked before anything runs, so a malformed script fails with its line number and nothing else:
// the command and the number and shape of its arguments, every number (finite, and inside what
// its command takes), key names, dates, the on-failure choice and the form of every path. Names
// that only the running game knows (scenes, objects, components, UI elements) are checked later.

#include <optional>
#include <string>
#include <vector>

namespace dr::app {

struct ScriptCommand {
  int line = 0;     // 1-based line number in the script
  std::string text; // the line as written, for messages
  std::string name; // "frames", "expect", ...
  std::vector<std::string> args;
  std::vector<bool> quoted; // per argument: written in quotes
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::optional<ScriptError> error;
  // `on-failure discard`: a failing script leaves without saving the profile.
  bool discardOnFailure = false;
};

struct Word {
  std::string text;
  bool quoted = false;
};

// Shell-like word splitting of one line; nullopt for an unclosed quote.
std::optional<std::vector<Word>> splitWords(const std::string& line);

ParsedScript parseScript(const std::string& text);

// `text` for a message: itself when short, else its start and its length, so that a huge line is
// never echoed whole.
std::string shortened(const std::string& text, std::size_t limit = 80);

} // namespace dr::app
