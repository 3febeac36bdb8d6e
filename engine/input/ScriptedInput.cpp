/*
 * Drives an Input from code or from lines of text. apply splits a line into words, picks the
 * command by its first word and calls the same methods a test can call directly. A tap presses at
 * once and records its release, which the next beginFrame feeds in, so taps rely on beginFrame
 * being called through this class. Bad lines end in std::invalid_argument with the line quoted.
 */
#include "engine/input/ScriptedInput.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace dr {

namespace {

// The words are views into `line`, so they must not outlive its text.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // After trailing spaces nothing is left to read and `start` equals `i`; this test keeps that
    // empty word out.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Built by appending: GCC 12 warns falsely on "'" + std::string(...).
std::string quote(std::string_view word) {
  std::string out;
  out.reserve(word.size() + 2);
  out += '\'';
  out.append(word);
  out += '\'';
  return out;
}

[[noreturn]] void fail(std::string_view line, const std::string& why) {
  throw std::invalid_argument("input script line " + quote(line) + ": " + why);
}

float number(std::string_view line, std::string_view word) {
  // from_chars ignores the locale: "0.3" means the same everywhere.
  float value = 0.0f;
  // Parsing stops at the first character that does not fit, so the `end` test rejects "3px". "inf"
  // and "nan" do parse, which is why the value must also be finite.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    fail(line, quote(word) + " is not a number");
  return value;
}

int integer(std::string_view line, std::string_view word) {
  int value = 0;
  // "1.5" stops at the dot and is refused; a value too large for int comes back as an error.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size())
    fail(line, quote(word) + " is not a whole number");
  return value;
}

} // namespace

Key ScriptedInput::parseKey(std::string_view name) {
  if (const std::optional<Key> key = keyFromName(name)) return *key;
  // The message lists the canonical names, not the aliases that are accepted too.
  std::string known;
  for (const std::string& n : keyNames()) known += (known.empty() ? "" : ", ") + n;
  throw std::invalid_argument("unknown key name " + quote(name) + "; known keys: " + known);
}

void ScriptedInput::beginFrame(double frameSeconds) {
  // Must run before the releases: it clears the edges, so a key released ahead of it would lose
  // its went-up edge.
  input_.beginFrame(frameSeconds);
  for (Key key : releaseNext_) input_.setKey(key, false);
  releaseNext_.clear();
  for (PadButton button : releaseButtonsNext_) input_.setPadButton(button, false);
  releaseButtonsNext_.clear();
  // A tap shown as Began last frame is Stationary by now, so this ends it at once. If its begin
  // was itself held back until now, Input defers the end by one more frame.
  if (releaseTouchNext_) {
    input_.touchUp(0, tapPosition_);
    releaseTouchNext_ = false;
  }
}

void ScriptedInput::tapKey(Key key) {
  // A key that is already held gets no new down edge, yet it is still released next frame.
  input_.setKey(key, true);
  releaseNext_.push_back(key);
}

void ScriptedInput::tapPadButton(PadButton button) {
  input_.setPadButton(button, true);
  releaseButtonsNext_.push_back(button);
}

// Presses just the first bound key, or the first button if there are no keys. False means the
// action is undeclared or has nothing bound; suspended actions are not checked for.
bool ScriptedInput::tapAction(std::string_view action) {
  const Action* a = input_.actions().find(action);
  if (!a) return false;
  if (!a->binding.keys.empty()) {
    tapKey(a->binding.keys.front());
    return true;
  }
  if (!a->binding.buttons.empty()) {
    tapPadButton(a->binding.buttons.front());
    return true;
  }
  return false;
}

void ScriptedInput::setTilt(float x) {
  // Reports an accelerometer from here on and keeps the touch screen flag as it was.
  input_.setCapabilities(input_.hasTouchScreen(), true);
  input_.setTiltOverride(x);
}

void ScriptedInput::touch(int id, Vec2 position, TouchPhase phase) {
  switch (phase) {
  case TouchPhase::Began:
    input_.touchDown(id, position);
    break;
  case TouchPhase::Moved:
    input_.touchMove(id, position);
    break;
  case TouchPhase::Stationary:
    break; // a held touch stays where it is by itself
  case TouchPhase::Ended:
    input_.touchUp(id, position);
    break;
  case TouchPhase::Canceled:
    input_.touchCancel(id);
    break;
  }
}

void ScriptedInput::tap(Vec2 position) {
  input_.touchDown(0, position);
  // There is one slot for the pending release. A second tap in the same frame moves touch 0, and
  // the single release happens at the later position.
  tapPosition_ = position;
  releaseTouchNext_ = true;
}

void ScriptedInput::apply(std::string_view line) {
  const std::vector<std::string_view> w = words(line);
  // words() yields no empty word, so front() has a character to read. A '#' marks a comment at the
  // start of the first word and nowhere else.
  if (w.empty() || w[0].front() == '#') return;
  const std::string verb = lower(w[0]);
  // The count includes the command itself: "tilt 0.3" is two words.
  auto expect = [&](std::size_t count, const char* usage) {
    if (w.size() != count) fail(line, std::string("expected '") + usage + "'");
  };
  try {
    if (verb == "down" || verb == "up" || verb == "tap") {
      expect(2, "down|up|tap KEY");
      const Key key = parseKey(w[1]);
      if (verb == "down")
        keyDown(key);
      else if (verb == "up")
        keyUp(key);
      else
        tapKey(key);
    } else if (verb == "tilt") {
      expect(2, "tilt X|off");
      if (lower(w[1]) == "off")
        clearTilt();
      else
        setTilt(number(line, w[1]));
    } else if (verb == "stick") {
      expect(2, "stick X");
      setStickX(number(line, w[1]));
    } else if (verb == "touch") {
      expect(5, "touch ID X Y PHASE");
      const int id = integer(line, w[1]);
      const Vec2 at(number(line, w[2]), number(line, w[3]));
      const std::string phase = lower(w[4]);
      // Left unset here, as each branch below either assigns it or ends in fail(), which does not
      // return.
      TouchPhase p;
      if (phase == "began")
        p = TouchPhase::Began;
      else if (phase == "moved")
        p = TouchPhase::Moved;
      else if (phase == "stationary")
        p = TouchPhase::Stationary;
      else if (phase == "ended")
        p = TouchPhase::Ended;
      else if (phase == "canceled" || phase == "cancelled")
        p = TouchPhase::Canceled;
      else
        fail(line, "unknown touch phase " + quote(w[4]) + " (began, moved, stationary, ended, canceled)");
      touch(id, at, p);
    } else if (verb == "click") {
      expect(3, "click X Y");
      tap(Vec2(number(line, w[1]), number(line, w[2])));
    } else {
      fail(line, "unknown command " + quote(w[0]) + " (down, up, tap, tilt, stick, touch, click)");
    }
  } catch (const std::invalid_argument& e) {
    const std::string what = e.what();
    // Errors raised by fail() already carry the line and pass through unchanged. Others, such as
    // parseKey's unknown key name, get the line added below.
    if (what.rfind("input script line", 0) == 0) throw;
    fail(line, what);
  }
}

} // namespace dr
