#include "app/scenario/ScriptParser.h"

#include "app/scenario/Expression.h"
#include "engine/input/PadButton.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace dr::app {

std::optional<std::vector<Word>> splitWords(const std::string& line) {
  std::vector<Word> words;
  Word word;
  bool inWord = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote) {
      if (c == quote)
        quote = 0;
      else if (c == '\\' && quote == '"' && i + 1 < line.size())
        word.text += line[++i];
      else
        word.text += c;
    } else if (c == '"' || c == '\'') {
      quote = c;
      inWord = true;
      word.quoted = true;
    } else if (c == '\\' && i + 1 < line.size()) {
      word.text += line[++i];
      inWord = true;
    } else if (c == '#' && !inWord) {
      break;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(std::move(word));
      word = Word{};
      inWord = false;
    } else {
      word.text += c;
      inWord = true;
    }
  }
  if (quote) return std::nullopt;
  if (inWord) words.push_back(std::move(word));
  return words;
}

namespace {

bool isNumber(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return *end == '\0';
}

bool isCount(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Argument shapes: 'n' number, 'c' count (whole, >= 0), 'w' any word, '?' the rest is optional.
struct Signature {
  const char* shape;
};

const std::map<std::string, Signature>& signatures() {
  static const std::map<std::string, Signature> table = {
      {"profile", {"w"}},       {"seed", {"c"}},      {"store-int", {"wn"}}, {"store-float", {"wn"}},
      {"store-string", {"ww"}}, {"store-save", {""}}, {"scene", {"w"}},      {"frames", {"c"}},
      {"wait", {"n"}},          {"press", {"w"}},     {"hold", {"w"}},       {"release", {"w"}},
      {"slider", {"wn"}},       {"tilt", {"n"}},      {"key", {"w"}},        {"key-down", {"w"}},
      {"key-up", {"w"}},        {"touch", {"nnw"}},   {"app-pause", {""}},   {"app-resume", {""}},
      {"now", {"w"}},           {"autopilot", {"w"}}, {"set", {"ww"}},       {"call", {"w?w"}},
      {"teleport", {"wnnn"}},   {"print", {"w"}},     {"dump", {"?w"}},      {"settings", {"w"}},
      {"pad", {"w"}},           {"pad-down", {"w"}},  {"pad-up", {"w"}},     {"screenshot", {"w"}},
  };
  return table;
}

std::optional<std::string> checkShape(const std::string& shape, const std::vector<std::string>& args) {
  std::size_t need = 0, i = 0;
  bool optional = false;
  for (char s : shape) {
    if (s == '?') {
      optional = true;
      continue;
    }
    if (!optional) ++need;
    if (i < args.size()) {
      if (s == 'n' && !isNumber(args[i])) return "\"" + args[i] + "\" is not a number";
      if (s == 'c' && !isCount(args[i])) return "\"" + args[i] + "\" is not a whole number >= 0";
    }
    ++i;
  }
  const std::size_t most = i;
  if (args.size() < need || args.size() > most)
    return "takes " +
           (need == most ? std::to_string(need) : std::to_string(need) + " to " + std::to_string(most)) +
           " argument(s), got " + std::to_string(args.size());
  return std::nullopt;
}

// `first`: nothing came before; `setup`: only profile came before.
std::optional<std::string> checkCommand(const ScriptCommand& c, bool first, bool setup) {
  if (c.name == "expect" || c.name == "until") {
    std::string error;
    if (!parseExpression(c.args, c.quoted, error)) return error;
    if (c.name == "until" && c.args.size() > 3) {
      if (c.args.size() != 5 || c.args[3] != "timeout" || !isNumber(c.args[4]))
        return "expected: until PATH OP VALUE [timeout SECONDS]";
    }
    if (c.name == "expect" && c.args.size() != 3) return "expected: expect PATH OP VALUE";
    return std::nullopt;
  }
  auto it = signatures().find(c.name);
  if (it == signatures().end()) return "unknown command \"" + c.name + "\"";
  if (auto e = checkShape(it->second.shape, c.args)) return c.name + " " + *e;
  if (c.name == "profile" && !first) return "profile must be the first command";
  if (c.name == "settings" && !setup) return "settings must come before every command but profile";
  if ((c.name == "pad" || c.name == "pad-down" || c.name == "pad-up") && !padButtonFromName(c.args[0]))
    return "\"" + c.args[0] + "\" is not a controller button";
  if (c.name == "autopilot" && c.args[0] != "on" && c.args[0] != "off" && c.args[0] != "next" &&
      c.args[0] != "restart")
    return "autopilot takes on, off, next or restart";
  if (c.name == "touch") {
    const std::string& p = c.args[2];
    if (p != "began" && p != "moved" && p != "stationary" && p != "ended")
      return "touch phase must be began, moved, stationary or ended";
  }
  return std::nullopt;
}

} // namespace

ParsedScript parseScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    auto words = splitWords(line);
    if (!words) {
      out.error = ScriptError{number, "unclosed quote"};
      return out;
    }
    if (words->empty()) continue;
    ScriptCommand c;
    c.line = number;
    c.text = line;
    c.name = words->front().text;
    for (std::size_t i = 1; i < words->size(); ++i) {
      c.args.push_back((*words)[i].text);
      c.quoted.push_back((*words)[i].quoted);
    }
    const bool setup = std::all_of(out.commands.begin(), out.commands.end(),
                                   [](const ScriptCommand& s) { return s.name == "profile"; });
    if (auto e = checkCommand(c, out.commands.empty(), setup)) {
      out.error = ScriptError{number, *e};
      return out;
    }
    out.commands.push_back(std::move(c));
  }
  return out;
}

} // namespace dr::app
