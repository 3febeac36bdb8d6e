/*
 * Turns script text into a list of checked commands, or stops at the first bad line and reports
 * its number. parseScript takes each line through splitWords, builds a ScriptCommand from the
 * words and hands it to checkCommand, which looks up the command's shape, checks the arguments
 * letter by letter and then applies the rules a shape cannot express. The checkers share one
 * convention: nullopt means the input is fine, a string is the message to show. Arguments stay
 * text in the result, so whoever runs a command has to read its numbers again.
 */
#include "app/scenario/ScriptParser.h"

#include "app/AppOptions.h"
#include "app/scenario/Expression.h"
#include "app/scenario/PathForm.h"
#include "engine/input/Key.h"
#include "engine/input/PadButton.h"
#include "engine/platform/AdConfig.h"
#include "engine/platform/FixedClock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>

namespace dr::app {

// Walks the line once, remembering the open quote character, if any, and whether a word has begun.
// Quotes may open and close inside a word, so a"b c"d gives the single word ab cd, marked quoted
// as a whole.
std::optional<std::vector<Word>> splitWords(const std::string& line) {
  std::vector<Word> words;
  Word word;
  bool inWord = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote) {
      // Only the character that opened the quote closes it, so "it's" needs no escape. A backslash
      // escapes inside double quotes; inside single quotes it is an ordinary character.
      if (c == quote)
        quote = 0;
      else if (c == '\\' && quote == '"' && i + 1 < line.size())
        word.text += line[++i];
      else
        word.text += c;
    } else if (c == '"' || c == '\'') {
      quote = c;
      // Set before any character arrives, so that "" gives an empty word instead of no word.
      inWord = true;
      word.quoted = true;
    } else if (c == '\\' && i + 1 < line.size()) {
      word.text += line[++i];
      inWord = true;
    } else if (c == '#' && !inWord) {
      // A # within a word is kept: lap#2 is one word, while lap #2 is just the word lap.
      break;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      // A carriage return counts as a blank, so a script with CRLF line ends leaves no stray
      // character on its last word.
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

// The cap on frames expressed as seconds at 60 frames per second, so that waits and frame counts
// meet the same limit.
constexpr double kMaxSeconds = double(kMaxFrames) / 60.0;

std::string quoted(const std::string& word) { return "\"" + shortened(word) + "\""; }

// The number a whole word spells, or nullopt (trailing junk, empty).
std::optional<double> numberIn(const std::string& s) {
  // Without this an empty word would pass: strtod consumes nothing, and end already points at the
  // terminator that the test below takes for success.
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  const double n = std::strtod(s.c_str(), &end);
  // 12abc stops at the a and is refused. strtod also accepts spellings such as 1e3, inf and nan,
  // and turns 1e999 into infinity, which is why checkArgument tests for a finite value.
  if (*end != '\0') return std::nullopt;
  return n;
}

// Argument kinds, one letter each:
//   f a float            i a 32-bit whole number   u a seed (0 .. 2^32 - 1)
//   c a frame count      s seconds of game clock   k a key name
//   p a world coordinate (units; far beyond any track, near enough for the game's arithmetic)
//   w any word           ? the rest is optional
std::optional<std::string> checkArgument(char kind, const std::string& arg) {
  if (kind == 'w') return std::nullopt;
  if (kind == 'k') {
    if (arg.size() <= 32 && keyFromName(arg)) return std::nullopt;
    std::string known;
    for (const std::string& n : keyNames()) known += (known.empty() ? "" : ", ") + n;
    return quoted(arg) + " is not a key (keys: " + known + ")";
  }
  const std::optional<double> n = numberIn(arg);
  if (!n) return quoted(arg) + " is not a number";
  if (!std::isfinite(*n)) return quoted(arg) + " is not a finite number";
  // Wholeness goes by value, not spelling: 3.0 and 1e3 are whole, 2.5 is not. A double holds every
  // 32-bit integer exactly, so the range tests below have no rounding at their edges.
  const bool whole = std::floor(*n) == *n;
  switch (kind) {
  case 'f':
    if (std::fabs(*n) > std::numeric_limits<float>::max())
      return quoted(arg) + " is out of range (a float holds up to +-3.4e38)";
    break;
  case 'p':
    if (std::fabs(*n) > 100000.0) return quoted(arg) + " is outside the world (-100000..100000)";
    break;
  case 'i':
    if (!whole) return quoted(arg) + " is not a whole number";
    if (*n < std::numeric_limits<std::int32_t>::min() || *n > std::numeric_limits<std::int32_t>::max())
      return quoted(arg) + " is outside the 32-bit range -2147483648..2147483647";
    break;
  case 'u':
    if (!whole || *n < 0 || *n > std::numeric_limits<std::uint32_t>::max())
      return quoted(arg) + " is not a whole number from 0 to 4294967295";
    break;
  case 'c':
    if (!whole || *n < 0) return quoted(arg) + " is not a whole number >= 0";
    if (*n > kMaxFrames)
      return quoted(arg) + " is more than " + std::to_string(kMaxFrames) +
             " frames, the most one command runs (about 19 days of game clock)";
    break;
  case 's':
    if (*n < 0) return quoted(arg) + " is below 0 seconds";
    if (*n > kMaxSeconds)
      return quoted(arg) + " is more than " + std::to_string(static_cast<long>(kMaxSeconds)) +
             " seconds, the most one command runs (" + std::to_string(kMaxFrames) + " frames)";
    break;
  }
  return std::nullopt;
}

struct Signature {
  const char* shape;
};

// expect and until have no entry because checkCommand parses them as expressions. The letter w
// also stands for arguments with a stricter rule in checkCommand, such as pad buttons, the touch
// phase or the value of set.
const std::map<std::string, Signature>& signatures() {
  static const std::map<std::string, Signature> table = {
      {"profile", {"w"}},       {"seed", {"u"}},      {"store-int", {"wi"}}, {"store-float", {"wf"}},
      {"store-string", {"ww"}}, {"store-save", {""}}, {"scene", {"w"}},      {"frames", {"c"}},
      {"wait", {"s"}},          {"press", {"w"}},     {"hold", {"w"}},       {"release", {"w"}},
      {"slider", {"wf"}},       {"tilt", {"f"}},      {"key", {"k"}},        {"key-down", {"k"}},
      {"key-up", {"k"}},        {"touch", {"ffw"}},   {"app-pause", {""}},   {"app-resume", {""}},
      {"now", {"w"}},           {"autopilot", {"w"}}, {"set", {"ww"}},       {"call", {"w?w"}},
      {"teleport", {"wppp"}},   {"print", {"w"}},     {"dump", {"?w"}},      {"on-failure", {"w"}},
      {"settings", {"w"}},      {"pad", {"w"}},       {"pad-down", {"w"}},   {"pad-up", {"w"}},
      {"screenshot", {"w"}},    {"ads", {"w?w"}},
  };
  return table;
}

// Works out the allowed count while checking: w?w needs 1 and takes at most 2, ?w takes 0 or 1.
// The loop covers the whole shape even when the arguments run out, since both bounds depend on it.
// A bad argument is reported before a wrong count: touch 1 x complains about x, not about the
// absent phase.
std::optional<std::string> checkShape(const std::string& shape, const std::vector<std::string>& args) {
  std::size_t need = 0, i = 0;
  bool optional = false;
  for (char s : shape) {
    if (s == '?') {
      optional = true;
      continue;
    }
    if (!optional) ++need;
    if (i < args.size())
      if (auto e = checkArgument(s, args[i])) return e;
    ++i;
  }
  const std::size_t most = i;
  if (args.size() < need || args.size() > most)
    return "takes " +
           (need == most ? std::to_string(need) : std::to_string(need) + " to " + std::to_string(most)) +
           " argument(s), got " + std::to_string(args.size());
  return std::nullopt;
}

std::optional<std::string> checkPath(const std::string& path) {
  const std::string error = checkPathForm(path);
  if (error.empty()) return std::nullopt;
  return quoted(path) + ": " + error;
}

// `first`: nothing came before; `setup`: only profile and on-failure came before.
std::optional<std::string> checkCommand(const ScriptCommand& c, bool first, bool setup) {
  // These two hold a comparison, so parseExpression judges them first. More than three arguments
  // pass only for until, and only as five with timeout in fourth place.
  if (c.name == "expect" || c.name == "until") {
    std::string error;
    auto e = parseExpression(c.args, c.quoted, error);
    if (!e) return c.name + ": " + error;
    if (c.name == "until" && c.args.size() > 3) {
      if (c.args.size() != 5 || c.args[3] != "timeout")
        return "expected: until PATH OP VALUE [timeout SECONDS]";
      if (auto bad = checkArgument('s', c.args[4])) return "until timeout " + *bad;
    }
    if (c.name == "expect" && c.args.size() != 3) return "expected: expect PATH OP VALUE";
    return checkPath(e->path);
  }
  auto it = signatures().find(c.name);
  if (it == signatures().end()) return "unknown command " + quoted(c.name);
  // Has to come before the rules below, which index c.args without testing the count unless an
  // argument is optional.
  if (auto e = checkShape(it->second.shape, c.args)) return c.name + " " + *e;
  if (c.name == "profile" && !first) return "profile must be the first command";
  // A settings line may also follow on-failure. A second one is refused, because the first ends
  // the setup phase.
  if (c.name == "settings" && !setup) return "settings must come before every command but profile";
  if ((c.name == "pad" || c.name == "pad-down" || c.name == "pad-up") && !padButtonFromName(c.args[0]))
    return "\"" + c.args[0] + "\" is not a controller button";
  if (c.name == "autopilot" && c.args[0] != "on" && c.args[0] != "off" && c.args[0] != "next" &&
      c.args[0] != "restart")
    return "autopilot takes on, off, next or restart";
  if (c.name == "on-failure" && c.args[0] != "save" && c.args[0] != "discard")
    return "on-failure takes save or discard";
  if (c.name == "touch") {
    const std::string& p = c.args[2];
    if (p != "began" && p != "moved" && p != "stationary" && p != "ended")
      return "touch phase must be began, moved, stationary or ended";
  }
  // The date is tried on a temporary clock, only to learn whether it parses.
  if (c.name == "now" && !FixedClock().set(c.args[0]))
    return "now " + quoted(c.args[0]) + " is not a date (YYYY-MM-DD HH:MM:SS)";
  if (c.name == "ads") {
    const std::string& what = c.args[0];
    if (what == "set") {
      // A scratch config that is dropped afterwards; only the error text from applyAdText matters
      // here.
      AdConfig config;
      if (c.args.size() != 2)
        return std::string("ads set takes the settings as one word: ads set \"fill=0 high=1\"");
      if (auto bad = applyAdText(c.args[1], config)) return "ads set " + *bad;
    } else if (what != "close" && what != "video-end" && what != "rate" && what != "later") {
      return "ads takes set, close, video-end, rate or later";
    } else if (c.args.size() != 1) {
      return "ads " + what + " takes no argument";
    }
  }
  if (c.name == "print") return checkPath(c.args[0]);
  // time.scale and time.fixed skip the path check and get their own ranges further down. Every
  // other path under time., store. or ui. is refused.
  if (c.name == "set" && c.args[0] != "time.scale" && c.args[0] != "time.fixed") {
    if (auto e = checkPath(c.args[0])) return e;
    if (c.args[0].rfind("time.", 0) == 0 || c.args[0].rfind("store.", 0) == 0 ||
        c.args[0].rfind("ui.", 0) == 0)
      return quoted(c.args[0]) + " cannot be set (store values take store-int, store-float, store-string)";
  }
  if (c.name == "set" && (c.args[0] == "time.scale" || c.args[0] == "time.fixed")) {
    // Runs before the bare strtod below, which can then rely on the text being a finite number.
    if (auto e = checkArgument('f', c.args[1])) return c.args[0] + " " + *e;
    // A tiny physics step would take forever per frame, a huge scale throws the world apart.
    const double value = std::strtod(c.args[1].c_str(), nullptr);
    if (c.args[0] == "time.fixed" && (value < 0.001 || value > 1.0))
      return "time.fixed takes 0.001 to 1 seconds, not " + quoted(c.args[1]);
    if (c.args[0] == "time.scale" && (value < 0.0 || value > 100.0))
      return "time.scale takes 0 to 100, not " + quoted(c.args[1]);
  }
  if (c.name == "call" && c.args[0].find('.') == std::string::npos)
    return quoted(c.args[0]) + " is not OBJECT/Class.method or Class.method";
  return std::nullopt;
}

} // namespace

// The limit bounds the kept text, not the result: 200 characters at the default give the first 80
// followed by "... (200 characters)".
std::string shortened(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  return text.substr(0, limit) + "... (" + std::to_string(text.size()) + " characters)";
}

// On an error the commands accepted before it stay in the result, so a caller must look at error
// before running any of them.
ParsedScript parseScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, which keeps the number equal to the one an editor shows.
    ++number;
    auto words = splitWords(line);
    if (!words) {
      out.error = ScriptError{number, "unclosed quote"};
      return out;
    }
    if (words->empty()) continue;
    ScriptCommand c;
    c.line = number;
    c.text = shortened(line);
    c.name = words->front().text;
    for (std::size_t i = 1; i < words->size(); ++i) {
      c.args.push_back((*words)[i].text);
      c.quoted.push_back((*words)[i].quoted);
    }
    // True for an empty list as well, so the first command still counts as setup.
    const bool setup = std::all_of(out.commands.begin(), out.commands.end(), [](const ScriptCommand& s) {
      return s.name == "profile" || s.name == "on-failure";
    });
    if (auto e = checkCommand(c, out.commands.empty(), setup)) {
      out.error = ScriptError{number, *e};
      return out;
    }
    // Read after the check, which guarantees that the argument is save or discard. With several
    // such lines the last one decides.
    if (c.name == "on-failure") out.discardOnFailure = c.args[0] == "discard";
    out.commands.push_back(std::move(c));
  }
  return out;
}

} // namespace dr::app
